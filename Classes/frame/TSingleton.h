#pragma once

namespace Qv {

/// Destroys every `TSingleton`, the youngest first, as the end of the process would. For tests and relaunches.
void releaseSingletons();
/// Enters a singleton in the list of `releaseSingletons`.
void registerSingleton(void (*release)());

}  // namespace Qv

/// Base of a class with one instance, made on first use. `T` needs a public default constructor.
template <class T>
class TSingleton {
public:
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;
    virtual ~TSingleton() = default;

    static T* getInstance() {
        if (!mpInstance) {
            mpInstance = new T();
            Qv::registerSingleton(&releaseInstance);
        }
        return mpInstance;
    }
    static bool hasInstance() { return mpInstance != nullptr; }
    /// The next `getInstance` makes a fresh one.
    static void releaseInstance() {
        const T* instance = mpInstance;
        mpInstance = nullptr;
        delete instance;
    }

protected:
    TSingleton() = default;

private:
    static inline T* mpInstance = nullptr;
};
