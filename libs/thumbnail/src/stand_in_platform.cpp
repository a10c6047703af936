// The Linux stand-ins for what the provider asks of Windows: bitmaps as heap objects, and the
// thread's last error code and error information in thread-local slots.
#include <limits>
#include <new>

#include "moriv/thumbnail/provider.h"

namespace moriv::thumbnail_shell::provider {

namespace {

// Each thread sees its own last error, so a failure on one thread does not overwrite what another
// is about to read.
thread_local std::uint32_t last_error_slot = 0;
// Owns one reference to whatever it points at; set_error_info and get_error_info keep that count
// in balance.
thread_local com::IErrorInfo* error_info_slot = nullptr;

// ERROR_NOT_ENOUGH_MEMORY and ERROR_INVALID_PARAMETER, as the system reports them.
constexpr std::uint32_t not_enough_memory = 8;
constexpr std::uint32_t invalid_parameter = 87;

class TheStandInPlatform final : public StandInPlatform {};

const TheStandInPlatform the_platform;

}  // namespace

// The handle is simply the address of the heap object, so this holds only for handles that came
// from create_bitmap.
const StandInBitmap* stand_in_bitmap(com::HBITMAP bitmap) {
    return reinterpret_cast<const StandInBitmap*>(bitmap);
}

com::HBITMAP StandInPlatform::create_bitmap(const com::BitmapInfoHeader& header,
                                            void** bits) const {
    *bits = nullptr;
    // A negative height means rows stored from the top down and is accepted. The smallest 32-bit
    // value is refused because negating it below would overflow.
    if (header.biSize != 40 || header.biPlanes != 1 || header.biBitCount != 32 ||
        header.biWidth <= 0 || header.biHeight == 0 ||
        header.biHeight == std::numeric_limits<std::int32_t>::min()) {
        last_error_slot = invalid_parameter;
        return nullptr;
    }
    const auto width = static_cast<std::size_t>(header.biWidth);
    const auto height =
        static_cast<std::size_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    auto* made = new (std::nothrow) StandInBitmap;
    if (made == nullptr) {
        last_error_slot = not_enough_memory;
        return nullptr;
    }
    // Sizing the pixel vector can throw, and then the object made above must be freed here, as
    // nobody else knows of it yet.
    try {
        made->header = header;
        made->bits.resize(width * height * 4U);
    } catch (const std::bad_alloc&) {
        delete made;
        last_error_slot = not_enough_memory;
        return nullptr;
    }
    *bits = made->bits.data();
    return reinterpret_cast<com::HBITMAP>(made);
}

// Also accepts a null handle, since deleting a null pointer does nothing.
void StandInPlatform::delete_bitmap(com::HBITMAP bitmap) const {
    delete reinterpret_cast<StandInBitmap*>(bitmap);
}

std::uint32_t StandInPlatform::last_error() const {
    return last_error_slot;
}

void StandInPlatform::set_last_error(std::uint32_t code) {
    last_error_slot = code;
}

com::HRESULT StandInPlatform::create_free_threaded_marshaler(com::IUnknown** marshaler) const {
    *marshaler = nullptr;
    return com::E_NOTIMPL_;
}

// Hands the slot's reference over to the caller and empties the slot, so a second call in a row
// gives null with S_FALSE.
com::HRESULT StandInPlatform::get_error_info(com::IErrorInfo** info) const {
    if (info == nullptr)
        return com::E_POINTER_;
    *info = error_info_slot;
    error_info_slot = nullptr;
    return *info == nullptr ? com::S_FALSE_ : com::S_OK_;
}

// The new object gains its reference before the old one loses its own, so setting the object
// already in the slot cannot drop its count to zero in between.
com::HRESULT StandInPlatform::set_error_info(com::IErrorInfo* info) const {
    if (info != nullptr)
        info->AddRef();
    com::IErrorInfo* old = error_info_slot;
    error_info_slot = info;
    if (old != nullptr)
        old->Release();
    return com::S_OK_;
}

const Platform& stand_in_platform() {
    return the_platform;
}

}  // namespace moriv::thumbnail_shell::provider
