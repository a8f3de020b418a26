package quenthal;

/** Stands in for the publisher's helper. No analytics service is behind it: reports go nowhere. */
public final class GameNativeHelper {
    private static final int SERVICE_READY = 200;
    private static final SandboxAdvert ADVERT = new SandboxAdvert();

    private GameNativeHelper() {}

    public static void initAd() {
        report(SERVICE_READY);
    }

    /** The sandbox advert is always loaded. */
    public static void loadAd() {}

    public static void showAd(int kind) {
        ADVERT.show(kind);
    }

    public static boolean isAdReady(int kind) {
        return ADVERT.isReady(kind);
    }

    public static void initAnalytics() {}

    public static void analyticsRegister(String user, String detail) {}

    public static void analyticsLogin(String user, String detail) {}

    public static void sendAdEvent(int event) {}

    public static void showToast(String text) {
        Desktop.nativeShowToast(text);
    }

    static void report(int code) {
        FrameQueue.post(() -> _JNative_ZjNativeCallback(code));
    }

    static native void _JNative_ZjNativeCallback(int code);
}
