#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

/// Base of every reference-counted object. Main thread only. A copy starts with a count of its own.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref();

    int getReferenceCount() const { return references; }

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakRef;

    void addReference() const { ++references; }
    void dropReference() const;
    std::shared_ptr<const bool> getLifeFlag() const;

    mutable int references = 0;
    mutable std::shared_ptr<bool> lifeFlag;
};

/// Owning pointer to a `Ref`. Converts to and from the plain pointer, so functions take and return plain pointers.
/// `T` may be only declared where the pointer is held, copied or dropped.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object(object), counted(object) { hold(); }
    RefPtr(const RefPtr& other) : object(other.object), counted(other.counted) { hold(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted) counted->dropReference();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }
    void reset() { *this = RefPtr(); }

private:
    void hold() const {
        if (counted) counted->addReference();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

    T* object = nullptr;
    const Ref* counted = nullptr;
};

/// Handle that does not own: `get` gives null once the object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object(object), alive(object ? static_cast<const Ref*>(object)->getLifeFlag() : nullptr) {}

    T* get() const { return alive && *alive ? object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

/// Keeps new objects alive until the end of the frame, by when their owner holds them.
namespace pool {
void add(const Ref* object);
void drain();
}  // namespace pool

/// A pooled `T` built from the arguments, without any `init`.
template <class T, class... Args>
T* pooled(Args&&... args) {
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (object) pool::add(object);
    return object;
}

/// What a `create` function returns: a pooled `T` built from the arguments, on which `init()` has run when it has one.
/// Null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = pooled<T>(std::forward<Args>(args)...);
    if constexpr (requires { object->init(); }) {
        if (object && !object->init()) return nullptr;
    }
    return object;
}

/// A pooled, default-built `T` on which `init(args...)` has run. Null when that fails.
template <class T, class... Args>
T* makeInit(Args&&... args) {
    T* object = pooled<T>();
    return object && object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace eng
