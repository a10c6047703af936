#pragma once
// The COM vocabulary the thumbnail provider is written in. On Windows these are the system's
// own types; everywhere else they are stand-ins of our own with the same shapes (interfaces as
// abstract classes whose virtual functions are the vtable slots in their documented order), so
// the provider builds and is tested on Linux.
//
// Thread contract: plain types; the interfaces' own contracts are those of the objects behind
// them.
#include <cstdint>

#if defined(_WIN32)
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <inspectable.h>
#include <shobjidl.h>
#include <thumbcache.h>
#include <weakreference.h>
// clang-format on
#endif

namespace moriv::thumbnail_shell::com {

#if defined(_WIN32)

#define MORIV_COM_CALL STDMETHODCALLTYPE

using ::BaseTrust;
using ::BOOL;
using ::DWORD;
using ::FullTrust;
using ::GUID;
using ::HBITMAP;
using ::HRESULT;
using ::HSTRING;
using ::IClassFactory;
using ::IErrorInfo;
using ::IInitializeWithStream;
using ::IInspectable;
using ::IMarshal;
using ::IThumbnailProvider;
using ::IUnknown;
using ::IWeakReference;
using ::IWeakReferenceSource;
using ::PartialTrust;
using ::TrustLevel;
using ::ULONG;
using ::WTS_ALPHATYPE;
using ::WTSAT_ARGB;
using ::WTSAT_RGB;
using ::WTSAT_UNKNOWN;
using ByteSource = ::IStream;
using BitmapInfoHeader = ::BITMAPINFOHEADER;
using Clsid = ::CLSID;

#else

#define MORIV_COM_CALL

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using BOOL = std::int32_t;
using HSTRING = struct HSTRING__*;
// An opaque bitmap handle; on Linux it names a StandInBitmap (below).
using HBITMAP = struct HBITMAP__*;

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};
};

using Clsid = GUID;

enum TrustLevel : std::int32_t { BaseTrust = 0, PartialTrust = 1, FullTrust = 2 };

enum WTS_ALPHATYPE : std::int32_t { WTSAT_UNKNOWN = 0, WTSAT_RGB = 1, WTSAT_ARGB = 2 };

// The bitmap header the provider fills, field for field.
struct BitmapInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// Interfaces. Destructors are protected: objects are freed by their last Release.
// NOLINTBEGIN(readability-identifier-naming): the operations keep their system names.
class IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL QueryInterface(const GUID& riid, void** ppv) = 0;
    virtual ULONG MORIV_COM_CALL AddRef() = 0;
    virtual ULONG MORIV_COM_CALL Release() = 0;

protected:
    ~IUnknown() = default;
};

class IInspectable : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL GetIids(ULONG* count, GUID** iids) = 0;
    virtual HRESULT MORIV_COM_CALL GetRuntimeClassName(HSTRING* name) = 0;
    virtual HRESULT MORIV_COM_CALL GetTrustLevel(TrustLevel* level) = 0;

protected:
    ~IInspectable() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL CreateInstance(IUnknown* outer,
                                                  const GUID& riid,
                                                  void** ppv) = 0;
    virtual HRESULT MORIV_COM_CALL LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

// The stream a file's bytes arrive through (ISequentialStream's two operations).
class ByteSource : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL Read(void* into, ULONG count, ULONG* read) = 0;
    virtual HRESULT MORIV_COM_CALL Write(const void* from, ULONG count, ULONG* written) = 0;

protected:
    ~ByteSource() = default;
};

class IInitializeWithStream : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL Initialize(ByteSource* stream, DWORD mode) = 0;

protected:
    ~IInitializeWithStream() = default;
};

class IThumbnailProvider : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL GetThumbnail(std::uint32_t cx,
                                                HBITMAP* bitmap,
                                                WTS_ALPHATYPE* alpha) = 0;

protected:
    ~IThumbnailProvider() = default;
};

// The free-threaded marshaler's six operations; their arguments are passed through untouched.
class IMarshal : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL GetUnmarshalClass(const GUID& riid,
                                                     void* pv,
                                                     DWORD dest_context,
                                                     void* reserved,
                                                     DWORD flags,
                                                     GUID* clsid) = 0;
    virtual HRESULT MORIV_COM_CALL GetMarshalSizeMax(const GUID& riid,
                                                     void* pv,
                                                     DWORD dest_context,
                                                     void* reserved,
                                                     DWORD flags,
                                                     DWORD* size) = 0;
    virtual HRESULT MORIV_COM_CALL MarshalInterface(ByteSource* stream,
                                                    const GUID& riid,
                                                    void* pv,
                                                    DWORD dest_context,
                                                    void* reserved,
                                                    DWORD flags) = 0;
    virtual HRESULT MORIV_COM_CALL UnmarshalInterface(ByteSource* stream,
                                                      const GUID& riid,
                                                      void** ppv) = 0;
    virtual HRESULT MORIV_COM_CALL ReleaseMarshalData(ByteSource* stream) = 0;
    virtual HRESULT MORIV_COM_CALL DisconnectObject(DWORD reserved) = 0;

protected:
    ~IMarshal() = default;
};

class IWeakReference : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL Resolve(const GUID& riid, IInspectable** object) = 0;

protected:
    ~IWeakReference() = default;
};

class IWeakReferenceSource : public IUnknown {
public:
    virtual HRESULT MORIV_COM_CALL GetWeakReference(IWeakReference** weak) = 0;

protected:
    ~IWeakReferenceSource() = default;
};

class IErrorInfo : public IUnknown {
protected:
    ~IErrorInfo() = default;
};

// NOLINTEND(readability-identifier-naming)

#endif

// The codes the provider returns.
inline constexpr HRESULT S_OK_ = 0;
inline constexpr HRESULT S_FALSE_ = 1;
inline constexpr HRESULT E_NOTIMPL_ = static_cast<HRESULT>(0x80004001U);
inline constexpr HRESULT E_NOINTERFACE_ = static_cast<HRESULT>(0x80004002U);
inline constexpr HRESULT E_POINTER_ = static_cast<HRESULT>(0x80004003U);
inline constexpr HRESULT E_FAIL_ = static_cast<HRESULT>(0x80004005U);
inline constexpr HRESULT E_UNEXPECTED_ = static_cast<HRESULT>(0x8000FFFFU);
inline constexpr HRESULT E_OUTOFMEMORY_ = static_cast<HRESULT>(0x8007000EU);
inline constexpr HRESULT E_INVALIDARG_ = static_cast<HRESULT>(0x80070057U);
inline constexpr HRESULT CLASS_E_NOAGGREGATION_ = static_cast<HRESULT>(0x80040110U);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE_ = static_cast<HRESULT>(0x80040111U);

inline constexpr bool failed(HRESULT hr) {
    return hr < 0;
}

// A system error code as an HRESULT; a code that maps to success (0) is reported as E_FAIL,
// since it stands for a failure whose cause the system did not say.
inline constexpr HRESULT hresult_from_error(std::uint32_t code) {
    if (code == 0)
        return E_FAIL_;
    if (static_cast<std::int32_t>(code) <= 0)
        return static_cast<HRESULT>(code);
    return static_cast<HRESULT>((code & 0x0000FFFFU) | (7U << 16) | 0x80000000U);
}

inline constexpr bool same_guid(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i])
            return false;
    }
    return true;
}

// Interface and class identifiers.
inline constexpr GUID IID_UNKNOWN{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_CLASS_FACTORY{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_MARSHAL{0x00000003, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_WEAK_REFERENCE{
    0x00000037, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_WEAK_REFERENCE_SOURCE{
    0x00000038, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_INSPECTABLE{
    0xAF86E2E0, 0xB12D, 0x4C6A, {0x9C, 0x5A, 0xD7, 0xAA, 0x65, 0x10, 0x1E, 0x90}};
inline constexpr GUID IID_AGILE_OBJECT{
    0x94EA2B94, 0xE9CC, 0x49E0, {0xC0, 0xFF, 0xEE, 0x64, 0xCA, 0x8F, 0x5B, 0x90}};
inline constexpr GUID IID_INITIALIZE_WITH_STREAM{
    0xB824B49D, 0x22AC, 0x4161, {0xAC, 0x8A, 0x99, 0x16, 0xE8, 0xFA, 0x3F, 0x7F}};
inline constexpr GUID IID_THUMBNAIL_PROVIDER{
    0xE357FCCD, 0xA995, 0x4576, {0xB0, 0x1F, 0x23, 0x46, 0x30, 0x15, 0x4E, 0x96}};
inline constexpr GUID IID_ERROR_INFO{
    0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

// The one class the library serves.
inline constexpr GUID CLSID_THUMBNAIL_PROVIDER{
    0xAC914FAB, 0x1723, 0x4890, {0xBB, 0xE6, 0xB4, 0xAE, 0xB6, 0x35, 0xFF, 0xD1}};

}  // namespace moriv::thumbnail_shell::com
