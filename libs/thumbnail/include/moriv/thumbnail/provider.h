#pragma once
// The thumbnail provider as a COM server: the class factory and the provider object (stream in,
// bitmap out), with what they ask of the system behind a Platform that the Windows glue fills
// with GDI and COM and that tests fill with fakes. Nothing here keeps global state.
//
// Thread contract: the objects are agile. Any thread may call any method of an object at any
// time, also several at once; reference counts are atomic, and one lock per provider guards its
// record buffer (Initialize reads its stream outside the lock and takes it only to swap the
// buffer; GetThumbnail holds it while it draws). A Platform must outlive every object made with
// it and be callable from any thread.
#include <atomic>
#include <cstdint>
#include <vector>

#include "moriv/thumbnail/com.h"
#include "moriv/thumbnail/render.h"

namespace moriv::thumbnail_shell::provider {

// The bytes asked of a stream at a time.
inline constexpr std::uint32_t READ_CHUNK = 65536;

// What the objects need from the operating system.
class Platform {
public:
    // A top-down 32-bit bitmap of the header's size, with its pixel memory in *bits (null when
    // there is none). A null handle, or one with all bits set, is a failure whose cause
    // last_error() gives.
    virtual com::HBITMAP create_bitmap(const com::BitmapInfoHeader& header, void** bits) const = 0;
    virtual void delete_bitmap(com::HBITMAP bitmap) const = 0;
    // The calling thread's last system error code.
    virtual std::uint32_t last_error() const = 0;
    // A new free-threaded marshaler without an outer object.
    virtual com::HRESULT create_free_threaded_marshaler(com::IUnknown** marshaler) const = 0;
    // The calling thread's error information: taken out of its slot (S_FALSE and null when it
    // holds none), and put in (the slot keeps its own reference).
    virtual com::HRESULT get_error_info(com::IErrorInfo** info) const = 0;
    virtual com::HRESULT set_error_info(com::IErrorInfo* info) const = 0;

protected:
    ~Platform() = default;
};

// A plain mutual-exclusion lock over one word: neither re-entrant nor shared, and without a
// failure state. Waiting parks the thread on the word (the system's wait-on-address).
class WordLock {
public:
    void lock();
    void unlock();

private:
    // 0 free, 1 held, 2 held with waiters.
    std::atomic<std::uint32_t> state_{0};
};

// DllGetClassObject: the class factory of the one class served, asked for `iid`.
com::HRESULT get_class_object(const Platform& platform,
                              const com::GUID* clsid,
                              const com::GUID* iid,
                              void** ppv);

// DllCanUnloadNow: the library stays loaded for the host's life.
com::HRESULT can_unload_now();

// Reads a stream to its end in READ_CHUNK pieces, stopping as soon as more than RECORD_LIMIT
// bytes are held. On success `out` holds what was read; on a failed read (its code is returned)
// or a stream that claims more bytes than it was asked for (E_UNEXPECTED), `out` is untouched.
com::HRESULT read_stream(com::ByteSource* stream, std::vector<std::uint8_t>& out);

// c * a / 255 rounded to the nearest integer, in integer arithmetic.
constexpr std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
    const std::uint32_t t = static_cast<std::uint32_t>(c) * a;
    return static_cast<std::uint8_t>((t + 127U) / 255U);
}

// A straight RGBA picture as the bitmap's premultiplied B, G, R, A bytes, in the same order.
void to_bitmap_pixels(const Picture& picture, std::uint8_t* bits);

// The header GetThumbnail fills for a picture of `edge` pixels.
com::BitmapInfoHeader bitmap_header(std::uint32_t edge);

#if !defined(_WIN32)
// The Linux stand-in for a device-independent bitmap: its header and its pixel bytes.
struct StandInBitmap {
    com::BitmapInfoHeader header;
    std::vector<std::uint8_t> bits;
};

// The bitmap behind a handle made by the stand-in platform.
const StandInBitmap* stand_in_bitmap(com::HBITMAP bitmap);

// A Platform made of stand-ins: bitmaps on the heap, the last error and the error information
// in slots of the calling thread, and no marshaler (E_NOTIMPL). Stateless itself; safe on any
// thread.
class StandInPlatform : public Platform {
public:
    com::HBITMAP create_bitmap(const com::BitmapInfoHeader& header, void** bits) const override;
    void delete_bitmap(com::HBITMAP bitmap) const override;
    std::uint32_t last_error() const override;
    com::HRESULT create_free_threaded_marshaler(com::IUnknown** marshaler) const override;
    com::HRESULT get_error_info(com::IErrorInfo** info) const override;
    com::HRESULT set_error_info(com::IErrorInfo* info) const override;

    // Sets the calling thread's last error code.
    static void set_last_error(std::uint32_t code);

protected:
    ~StandInPlatform() = default;
};

// The one stand-in platform.
const Platform& stand_in_platform();
#endif

}  // namespace moriv::thumbnail_shell::provider
