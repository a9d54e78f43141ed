// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program under test only: makes Qt's Wayland frame
// thread sleep just before it destroys a frame callback that has been
// answered, which widens the moment in which Qt 6.4.2's main thread can
// destroy the same callback (or the window behind it) to tens of
// milliseconds. Qt's wl_callback_destroy is an inline that calls
// wl_proxy_destroy through the PLT, so interposing that one catches it.
// The sleep is TRELVANE_FRAME_THREAD_DELAY_MS milliseconds (30 unless set).

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

struct wl_proxy;

namespace {

// libwayland-client's own function. It comes in with Qt's Wayland plugin,
// which is opened with dlopen after the program starts, out of the reach of
// RTLD_NEXT; by the first call it is loaded.
template <typename Function> Function wayland(const char* name)
{
    static void* const library = ::dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void* found = library ? ::dlsym(library, name) : ::dlsym(RTLD_NEXT, name);
    // The address as a function's, without casting an object pointer.
    Function function = nullptr;
    static_assert(sizeof function == sizeof found);
    std::memcpy(&function, &found, sizeof function);
    return function;
}

long delayMs()
{
    static const long delay = [] {
        const char* set = std::getenv("TRELVANE_FRAME_THREAD_DELAY_MS");
        return set && *set ? std::strtol(set, nullptr, 10) : 30L;
    }();
    return delay;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void wl_proxy_destroy(wl_proxy* proxy)
{
    using Destroy = void (*)(wl_proxy*);
    using ClassOf = const char* (*)(wl_proxy*);
    static const Destroy destroy = wayland<Destroy>("wl_proxy_destroy");
    static const ClassOf classOf = wayland<ClassOf>("wl_proxy_get_class");
    // Only a thread other than the main one, which is Qt's frame thread:
    // the main thread's destroys go on at once.
    if (proxy && classOf && ::gettid() != ::getpid()) {
        const char* name = classOf(proxy);
        if (name && std::strcmp(name, "wl_callback") == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs()));
    }
    destroy(proxy);
}
