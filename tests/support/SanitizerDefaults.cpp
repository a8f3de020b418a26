// The sanitizers' defaults for the test programs that hold no Java; those that do take the embedded host's.

// The runtime's tracking of dynamic thread-local storage misreads what this system's C library keeps there once a
// graphics driver has loaded, and the leak check at exit then crashes instead of reporting. Without the tracking, it
// still scans every thread's stack and static storage.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
