// The Windows side of the thumbnail provider: the two exports the shell calls, and the system
// services behind the provider's Platform (GDI bitmaps, the free-threaded marshaler, the
// thread's error information) and behind its lock (wait-on-address). Built only on Windows.
#if defined(_WIN32)

#include <objbase.h>
#include <synchapi.h>
#include <windows.h>

#include "moriv/thumbnail/provider.h"

#include "../src/lock_wait.h"

namespace moriv::thumbnail_shell::provider {

namespace {

class WindowsPlatform final : public Platform {
public:
    com::HBITMAP create_bitmap(const com::BitmapInfoHeader& header, void** bits) const override {
        BITMAPINFO info{};
        info.bmiHeader = header;
        return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    }

    void delete_bitmap(com::HBITMAP bitmap) const override { DeleteObject(bitmap); }

    std::uint32_t last_error() const override { return GetLastError(); }

    com::HRESULT create_free_threaded_marshaler(com::IUnknown** marshaler) const override {
        return CoCreateFreeThreadedMarshaler(nullptr, marshaler);
    }

    com::HRESULT get_error_info(com::IErrorInfo** info) const override {
        return GetErrorInfo(0, info);
    }

    com::HRESULT set_error_info(com::IErrorInfo* info) const override {
        return SetErrorInfo(0, info);
    }
};

const WindowsPlatform the_platform;

}  // namespace

namespace detail {

void wait_while(std::atomic<std::uint32_t>& word, std::uint32_t value) {
    WaitOnAddress(reinterpret_cast<volatile void*>(&word), &value, sizeof value, INFINITE);
}

void wake_one(std::atomic<std::uint32_t>& word) {
    WakeByAddressSingle(reinterpret_cast<void*>(&word));
}

}  // namespace detail

}  // namespace moriv::thumbnail_shell::provider

// The shell asks for the class factory here; every failure is a code, never an exception.
extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
    try {
        return moriv::thumbnail_shell::provider::get_class_object(
            moriv::thumbnail_shell::provider::the_platform, &rclsid, &riid, ppv);
    } catch (...) {
        if (ppv != nullptr)
            *ppv = nullptr;
        return E_OUTOFMEMORY;
    }
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return moriv::thumbnail_shell::provider::can_unload_now();
}

#endif
