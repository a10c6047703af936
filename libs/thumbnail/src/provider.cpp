// The class factory and the provider object. Every method catches whatever is thrown below it:
// an exception that crossed into the shell's process could take the file manager down with it.
#include "moriv/thumbnail/provider.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "lock_wait.h"

namespace moriv::thumbnail_shell::provider {

using com::GUID;
using com::HRESULT;
using com::ULONG;

namespace {

// IUnknown, IInspectable and IAgileObject all get the one IInspectable pointer. COM compares the
// IUnknown pointers of two interfaces to tell whether they belong to the same object, so that
// answer must not vary between calls, and IAgileObject is a marker that adds no methods of its
// own.
bool is_identity_iid(const GUID& iid) {
    return com::same_guid(iid, com::IID_UNKNOWN) || com::same_guid(iid, com::IID_INSPECTABLE) ||
           com::same_guid(iid, com::IID_AGILE_OBJECT);
}

// Puts the thread's error information back where it was when a call failed, so that what the
// stream (or anything else below) left there reaches the caller.
void keep_error_info(const Platform& platform) {
    // GetErrorInfo takes the record off the thread and gives its reference to the caller. Setting
    // it again makes the thread hold its own reference, so the one received here is released
    // afterwards. When there is no record the call does not return S_OK and nothing is touched.
    com::IErrorInfo* info = nullptr;
    if (platform.get_error_info(&info) == com::S_OK_) {
        platform.set_error_info(info);
        if (info != nullptr)
            info->Release();
    }
}

// WeakBlock stores only a pointer to its owner, so the name is enough here; Resolve calls the
// owner's members and is therefore defined after Counted.
class Counted;

// The record shared by an object and its weak references once one has been asked for: from then
// on it holds the object's strong count, and it lives while the object or a weak reference does.
class WeakBlock final : public com::IWeakReference {
public:
    // The block keeps a plain pointer to its owner, not a counted one: a counted one would keep
    // the object alive for as long as any weak reference existed. The pointer may be followed only
    // by a caller that holds a strong reference.
    WeakBlock(Counted* owner, ULONG strong) : owner_(owner), strong_(strong) {}

    HRESULT MORIV_COM_CALL QueryInterface(const GUID& riid, void** ppv) override {
        if (ppv == nullptr)
            return com::E_POINTER_;
        if (com::same_guid(riid, com::IID_UNKNOWN) ||
            com::same_guid(riid, com::IID_WEAK_REFERENCE)) {
            *ppv = static_cast<com::IWeakReference*>(this);
            AddRef();
            return com::S_OK_;
        }
        *ppv = nullptr;
        return com::E_NOINTERFACE_;
    }

    // Counts weak holders, not uses of the object: taking a weak reference leaves strong_ alone.
    ULONG MORIV_COM_CALL AddRef() override { return weak_.fetch_add(1) + 1; }

    ULONG MORIV_COM_CALL Release() override {
        const ULONG left = weak_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0)
            delete this;
        return left;
    }

    // Gives S_OK with a null object once the strong count has reached 0; a caller must test the
    // pointer as well as the result.
    HRESULT MORIV_COM_CALL Resolve(const GUID& riid, com::IInspectable** object) override;

    // Counted works on the strong count directly through this once its own word points at the
    // block.
    std::atomic<ULONG>& strong() { return strong_; }

private:
    ~WeakBlock() = default;

    // Dangles after the object is destroyed; Resolve reaches it only after raising strong_ from a
    // value other than 0.
    Counted* owner_;
    std::atomic<ULONG> strong_;
    std::atomic<ULONG> weak_{1};  // the object's own, until it is destroyed
};

// The reference count of one object: a plain count until a weak reference is asked for, then a
// pointer to the shared WeakBlock (tagged with the low bit) that holds it.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    // In the untagged state the count sits above the low bit, so one reference is a step of 2:
    // from word 2 (count 1) the exchange writes 4 and the call returns 2. A failed exchange
    // reloads `word`, so the loop notices if another thread has switched to a block in the
    // meantime.
    ULONG add_ref() {
        std::uintptr_t word = word_.load(std::memory_order_acquire);
        while (true) {
            // Relaxed order is enough to add a reference, because the caller already holds one and
            // the object cannot go away during the call.
            if ((word & 1U) != 0)
                return block_of(word)->strong().fetch_add(1, std::memory_order_relaxed) + 1;
            if (word_.compare_exchange_weak(word, word + 2U, std::memory_order_acq_rel))
                return static_cast<ULONG>((word >> 1) + 1);
        }
    }

    // Drops one reference and destroys the object at 0. From word 4 the exchange writes 2 and
    // returns 1; from word 2 it writes 0, returns 0 and deletes the object. After the count has
    // been lowered no member may be read unless this call is the one that reached 0, since another
    // thread may delete the object at any moment.
    ULONG release() {
        std::uintptr_t word = word_.load(std::memory_order_acquire);
        while (true) {
            if ((word & 1U) != 0) {
                // The pointer is copied to a local because word_ disappears with the object, while
                // the block is still needed below.
                WeakBlock* block = block_of(word);
                // The acquire-release order makes the writes of other threads before their own
                // releases visible to the thread that runs the destructor.
                const ULONG left = block->strong().fetch_sub(1, std::memory_order_acq_rel) - 1;
                if (left == 0) {
                    // The object goes first, then its own hold on the block. With the strong count
                    // already at 0, a concurrent Resolve yields null instead of reaching the dying
                    // object, and the block itself survives as long as weak references remain.
                    delete this;
                    block->Release();
                }
                return left;
            }
            // Subtracting 2 leaves the tag bit clear. If weak_block() swaps in a block between the
            // load and this exchange, the exchange fails and the next round lowers the block's
            // count instead.
            if (word_.compare_exchange_weak(word, word - 2U, std::memory_order_acq_rel)) {
                const auto left = static_cast<ULONG>((word >> 1) - 1);
                if (left == 0)
                    delete this;
                return left;
            }
        }
    }

    // The weak-reference record, made at the first request.
    WeakBlock* weak_block() {
        // The caller must hold a strong reference. The pointer returned carries no reference for
        // the caller, so GetWeakReference adds one before handing it out. After the switch the
        // word stays tagged for the rest of the object's life.
        std::uintptr_t word = word_.load(std::memory_order_acquire);
        if ((word & 1U) != 0)
            return block_of(word);
        // Allocation may throw; word_ is still unchanged then, and GetWeakReference turns the
        // exception into E_OUTOFMEMORY.
        auto* block = new WeakBlock(this, 0);
        while (true) {
            // The count must be in the block before the exchange publishes it, and is copied again
            // on each try because add_ref or release may have changed the word: a word of 6
            // becomes a strong count of 3.
            block->strong().store(static_cast<ULONG>(word >> 1), std::memory_order_relaxed);
            // The block holds pointers and is aligned accordingly, so the low bit of its address
            // is 0 and free to serve as the tag.
            const auto tagged = reinterpret_cast<std::uintptr_t>(block) | 1U;
            if (word_.compare_exchange_weak(word, tagged, std::memory_order_acq_rel))
                return block;
            // Another thread installed its block first. Ours was never seen by anyone, so its
            // single weak count drops to 0 and it deletes itself, without touching the owner. An
            // exchange that failed only because the count moved goes round again with the same
            // block.
            if ((word & 1U) != 0) {
                block->Release();
                return block_of(word);
            }
        }
    }

    // Backs both QueryInterface and WeakBlock::Resolve. On success *ppv carries a new reference;
    // for an interface that is not offered it is set to null.
    virtual HRESULT query(const GUID& riid, void** ppv) = 0;

private:
    // Valid only for a word whose low bit is set; clearing that bit gives the address back.
    static WeakBlock* block_of(std::uintptr_t word) {
        return reinterpret_cast<WeakBlock*>(word & ~static_cast<std::uintptr_t>(1));
    }

    std::atomic<std::uintptr_t> word_{2};  // a count of 1
};

// Turns a weak reference into a strong one if the object is still alive. The count is raised only
// from a value seen to be other than 0; a plain increment could revive an object whose destructor
// is already running.
HRESULT MORIV_COM_CALL WeakBlock::Resolve(const GUID& riid, com::IInspectable** object) {
    if (object == nullptr)
        return com::E_POINTER_;
    *object = nullptr;
    try {
        ULONG count = strong_.load(std::memory_order_acquire);
        while (true) {
            if (count == 0)
                return com::S_OK_;
            // A failed exchange stores the current value in `count`, so the test for 0 is repeated
            // before each new try.
            if (strong_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
                break;
        }
        // The reference just taken keeps the owner alive through its QueryInterface.
        const HRESULT hr = owner_->query(riid, reinterpret_cast<void**>(object));
        // Gives back the temporary reference. On success the caller keeps the one query added; if
        // the last other holder let go meanwhile and query failed, the object is destroyed here.
        owner_->release();
        return hr;
    } catch (...) {
        *object = nullptr;
        return com::E_OUTOFMEMORY_;
    }
}

// Each IMarshal request gets one of these: it answers IMarshal by forwarding to a free-threaded
// marshaler and hands every other request to the object, on which it holds a reference.
class MarshalWrapper final : public com::IMarshal {
public:
    // Takes over one reference on each argument that the caller has already obtained; the
    // constructor adds none, and the destructor releases both.
    MarshalWrapper(com::IInspectable* object, com::IMarshal* marshaler)
        : object_(object), marshaler_(marshaler) {}

    HRESULT MORIV_COM_CALL QueryInterface(const GUID& riid, void** ppv) override {
        if (ppv == nullptr)
            return com::E_POINTER_;
        if (com::same_guid(riid, com::IID_MARSHAL)) {
            *ppv = static_cast<com::IMarshal*>(this);
            AddRef();
            return com::S_OK_;
        }
        // IUnknown is answered by the object too, so the wrapper shares the object's COM identity.
        // Returning the wrapper here would make it look like a separate object.
        return object_->QueryInterface(riid, ppv);
    }

    ULONG MORIV_COM_CALL AddRef() override { return refs_.fetch_add(1) + 1; }

    ULONG MORIV_COM_CALL Release() override {
        const ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT MORIV_COM_CALL GetUnmarshalClass(const GUID& riid,
                                             void* pv,
                                             com::DWORD dest_context,
                                             void* reserved,
                                             com::DWORD flags,
                                             GUID* clsid) override {
        return marshaler_->GetUnmarshalClass(riid, pv, dest_context, reserved, flags, clsid);
    }

    HRESULT MORIV_COM_CALL GetMarshalSizeMax(const GUID& riid,
                                             void* pv,
                                             com::DWORD dest_context,
                                             void* reserved,
                                             com::DWORD flags,
                                             com::DWORD* size) override {
        return marshaler_->GetMarshalSizeMax(riid, pv, dest_context, reserved, flags, size);
    }

    HRESULT MORIV_COM_CALL MarshalInterface(com::ByteSource* stream,
                                            const GUID& riid,
                                            void* pv,
                                            com::DWORD dest_context,
                                            void* reserved,
                                            com::DWORD flags) override {
        return marshaler_->MarshalInterface(stream, riid, pv, dest_context, reserved, flags);
    }

    HRESULT MORIV_COM_CALL UnmarshalInterface(com::ByteSource* stream,
                                              const GUID& riid,
                                              void** ppv) override {
        return marshaler_->UnmarshalInterface(stream, riid, ppv);
    }

    HRESULT MORIV_COM_CALL ReleaseMarshalData(com::ByteSource* stream) override {
        return marshaler_->ReleaseMarshalData(stream);
    }

    HRESULT MORIV_COM_CALL DisconnectObject(com::DWORD reserved) override {
        return marshaler_->DisconnectObject(reserved);
    }

private:
    ~MarshalWrapper() {
        marshaler_->Release();
        object_->Release();
    }

    // Starts at 1 for the pointer that make_marshal_wrapper hands out.
    std::atomic<ULONG> refs_{1};
    com::IInspectable* object_;
    com::IMarshal* marshaler_;
};

// A new marshaling wrapper around `object` into *ppv.
HRESULT make_marshal_wrapper(const Platform& platform, com::IInspectable* object, void** ppv) {
    // The marshaler is created as an object of its own, and only its IMarshal interface is kept. A
    // call that reports success but gives no pointer is turned into an error, so the caller never
    // sees S_OK with null.
    com::IUnknown* unknown = nullptr;
    HRESULT hr = platform.create_free_threaded_marshaler(&unknown);
    if (com::failed(hr) || unknown == nullptr) {
        *ppv = nullptr;
        return com::failed(hr) ? hr : com::E_UNEXPECTED_;
    }
    void* marshal = nullptr;
    hr = unknown->QueryInterface(com::IID_MARSHAL, &marshal);
    // The IMarshal reference keeps the marshaler alive from here on; when the query failed, this
    // release drops the last reference held here.
    unknown->Release();
    if (com::failed(hr) || marshal == nullptr) {
        *ppv = nullptr;
        return com::failed(hr) ? hr : com::E_NOINTERFACE_;
    }
    auto* m = static_cast<com::IMarshal*>(marshal);
    try {
        // The reference is taken before the wrapper exists, because its destructor will release
        // it. If the allocation throws, the handler undoes both this one and the marshaler's.
        object->AddRef();
        *ppv = static_cast<com::IMarshal*>(new MarshalWrapper(object, m));
        return com::S_OK_;
    } catch (...) {
        object->Release();
        m->Release();
        *ppv = nullptr;
        return com::E_OUTOFMEMORY_;
    }
}

// The identity operations both objects share.
HRESULT get_iids(ULONG* count, GUID** iids) {
    // Reports an empty list: a count of 0 and no array, so the caller has nothing to free.
    if (count == nullptr || iids == nullptr)
        return com::E_POINTER_;
    *count = 0;
    *iids = nullptr;
    return com::S_OK_;
}

// A null HSTRING is the Windows Runtime's empty string, so success with null means that the class
// has no name to report.
HRESULT get_runtime_class_name(com::HSTRING* name) {
    if (name == nullptr)
        return com::E_POINTER_;
    *name = nullptr;
    return com::S_OK_;
}

HRESULT get_trust_level(com::TrustLevel* level) {
    if (level == nullptr)
        return com::E_POINTER_;
    *level = com::BaseTrust;
    return com::S_OK_;
}

// Each COM base brings its own AddRef, Release and QueryInterface slots; one set of overrides in
// the final class serves them all, so every interface of an object shares the one count in
// Counted. It is a macro because the overrides must be members of each class, and it needs a
// `query` there.
#define MORIV_IDENTITY_AND_COUNT                                                   \
    HRESULT MORIV_COM_CALL QueryInterface(const GUID& riid, void** ppv) override { \
        return query(riid, ppv);                                                   \
    }                                                                              \
    ULONG MORIV_COM_CALL AddRef() override {                                       \
        return add_ref();                                                          \
    }                                                                              \
    ULONG MORIV_COM_CALL Release() override {                                      \
        return release();                                                          \
    }                                                                              \
    HRESULT MORIV_COM_CALL GetIids(ULONG* count, GUID** iids) override {           \
        return get_iids(count, iids);                                              \
    }                                                                              \
    HRESULT MORIV_COM_CALL GetRuntimeClassName(com::HSTRING* name) override {      \
        return get_runtime_class_name(name);                                       \
    }                                                                              \
    HRESULT MORIV_COM_CALL GetTrustLevel(com::TrustLevel* level) override {        \
        return get_trust_level(level);                                             \
    }                                                                              \
    HRESULT MORIV_COM_CALL GetWeakReference(com::IWeakReference** weak) override { \
        if (weak == nullptr)                                                       \
            return com::E_POINTER_;                                                \
        try {                                                                      \
            WeakBlock* block = weak_block();                                       \
            block->AddRef();                                                       \
            *weak = block;                                                         \
            return com::S_OK_;                                                     \
        } catch (...) {                                                            \
            *weak = nullptr;                                                       \
            return com::E_OUTOFMEMORY_;                                            \
        }                                                                          \
    }

// The object that draws one record: IInitializeWithStream takes the bytes, IThumbnailProvider
// hands out their picture.
class ThumbnailProvider final : public com::IInspectable,
                                public com::IInitializeWithStream,
                                public com::IThumbnailProvider,
                                public com::IWeakReferenceSource,
                                public Counted {
public:
    // The platform is kept by reference, so it must outlive every object made with it.
    explicit ThumbnailProvider(const Platform& platform) : platform_(platform) {}

    MORIV_IDENTITY_AND_COUNT

    HRESULT query(const GUID& riid, void** ppv) override {
        if (ppv == nullptr)
            return com::E_POINTER_;
        // Each cast selects a different base subobject with its own method table, so *ppv must get
        // the exact interface type asked for. A cast to the wrong base would compile and then call
        // the wrong methods.
        try {
            if (is_identity_iid(riid)) {
                *ppv = static_cast<com::IInspectable*>(this);
            } else if (com::same_guid(riid, com::IID_INITIALIZE_WITH_STREAM)) {
                *ppv = static_cast<com::IInitializeWithStream*>(this);
            } else if (com::same_guid(riid, com::IID_THUMBNAIL_PROVIDER)) {
                *ppv = static_cast<com::IThumbnailProvider*>(this);
            } else if (com::same_guid(riid, com::IID_MARSHAL)) {
                // Returns without add_ref: the wrapper already carries the reference for the
                // caller and holds its own on this object.
                return make_marshal_wrapper(platform_, static_cast<com::IInspectable*>(this), ppv);
            } else if (com::same_guid(riid, com::IID_WEAK_REFERENCE_SOURCE)) {
                *ppv = static_cast<com::IWeakReferenceSource*>(this);
            } else {
                *ppv = nullptr;
                return com::E_NOINTERFACE_;
            }
            add_ref();
            return com::S_OK_;
        } catch (...) {
            *ppv = nullptr;
            return com::E_OUTOFMEMORY_;
        }
    }

    // May be called again; a successful call replaces the record, a failed one leaves the earlier
    // record in place. The open mode is ignored, since the stream is only read.
    HRESULT MORIV_COM_CALL Initialize(com::ByteSource* stream, com::DWORD /*mode*/) override {
        HRESULT hr = com::S_OK_;
        try {
            hr = initialize(stream);
        } catch (...) {
            hr = com::E_OUTOFMEMORY_;
        }
        if (com::failed(hr))
            keep_error_info(platform_);
        return hr;
    }

    // The outputs get their defaults before any work, so a failing call leaves a null bitmap. The
    // alpha type is always ARGB, matching the premultiplied pixels with alpha that
    // to_bitmap_pixels writes.
    HRESULT MORIV_COM_CALL GetThumbnail(std::uint32_t cx,
                                        com::HBITMAP* bitmap,
                                        com::WTS_ALPHATYPE* alpha) override {
        if (bitmap == nullptr || alpha == nullptr)
            return com::E_POINTER_;
        *bitmap = nullptr;
        *alpha = com::WTSAT_ARGB;
        HRESULT hr = com::S_OK_;
        try {
            hr = get_thumbnail(cx, bitmap);
        } catch (...) {
            *bitmap = nullptr;
            hr = com::E_OUTOFMEMORY_;
        }
        if (com::failed(hr))
            keep_error_info(platform_);
        return hr;
    }

private:
    HRESULT initialize(com::ByteSource* stream) {
        if (stream == nullptr)
            return com::E_POINTER_;
        // The stream is read into a local buffer before the lock is taken, so a slow stream does
        // not hold up GetThumbnail, and the lock covers just the swap, which cannot throw.
        std::vector<std::uint8_t> bytes;
        const HRESULT hr = read_stream(stream, bytes);
        if (com::failed(hr))
            return hr;
        lock_.lock();
        buffer_.swap(bytes);
        lock_.unlock();
        return com::S_OK_;  // the previous buffer is freed here, outside the lock
    }

    HRESULT get_thumbnail(std::uint32_t cx, com::HBITMAP* out) {
        // Held through the drawing, because `bytes` is a view into buffer_ and a concurrent
        // Initialize would swap that storage away and free it.
        const std::lock_guard<WordLock> hold(lock_);
        const std::string_view bytes(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
        const std::optional<Picture> picture = render(bytes, cx);
        if (!picture)
            return com::E_INVALIDARG_;
        // Uses the edge actually drawn, not cx: render clamps the request, so cx = 5000 gives a
        // picture and a header of 2048. Taking cx here would make the bitmap's size disagree with
        // the pixels copied into it.
        const com::BitmapInfoHeader header = bitmap_header(picture->edge);
        void* bits = nullptr;
        const com::HBITMAP made = platform_.create_bitmap(header, &bits);
        // Both null and the all-ones handle count as failure. The error code is fetched straight
        // away, before another system call can replace it.
        if (made == nullptr || made == reinterpret_cast<com::HBITMAP>(~std::uintptr_t{0}))
            return com::hresult_from_error(platform_.last_error());
        // A bitmap without reachable pixels is of no use, and as it has not been handed out it
        // must be deleted here.
        if (bits == nullptr) {
            platform_.delete_bitmap(made);
            return com::E_OUTOFMEMORY_;
        }
        to_bitmap_pixels(*picture, static_cast<std::uint8_t*>(bits));
        *out = made;
        return com::S_OK_;
    }

    // Private, so that the object cannot be placed on the stack or deleted from outside; `delete
    // this` in Counted reaches it through the virtual destructor.
    ~ThumbnailProvider() override = default;

    const Platform& platform_;
    // Guards buffer_ and nothing else.
    WordLock lock_;
    std::vector<std::uint8_t> buffer_;
};

// Makes ThumbnailProvider objects for the shell. It has no state beyond the platform reference, so
// it needs no lock, and CreateInstance may run on several threads at once.
class ClassFactory final : public com::IInspectable,
                           public com::IClassFactory,
                           public com::IWeakReferenceSource,
                           public Counted {
public:
    explicit ClassFactory(const Platform& platform) : platform_(platform) {}

    MORIV_IDENTITY_AND_COUNT

    HRESULT query(const GUID& riid, void** ppv) override {
        if (ppv == nullptr)
            return com::E_POINTER_;
        try {
            if (is_identity_iid(riid)) {
                *ppv = static_cast<com::IInspectable*>(this);
            } else if (com::same_guid(riid, com::IID_CLASS_FACTORY)) {
                *ppv = static_cast<com::IClassFactory*>(this);
            } else if (com::same_guid(riid, com::IID_MARSHAL)) {
                return make_marshal_wrapper(platform_, static_cast<com::IInspectable*>(this), ppv);
            } else if (com::same_guid(riid, com::IID_WEAK_REFERENCE_SOURCE)) {
                *ppv = static_cast<com::IWeakReferenceSource*>(this);
            } else {
                *ppv = nullptr;
                return com::E_NOINTERFACE_;
            }
            add_ref();
            return com::S_OK_;
        } catch (...) {
            *ppv = nullptr;
            return com::E_OUTOFMEMORY_;
        }
    }

    HRESULT MORIV_COM_CALL CreateInstance(com::IUnknown* outer,
                                          const GUID& riid,
                                          void** ppv) override {
        if (ppv == nullptr)
            return com::E_POINTER_;
        *ppv = nullptr;
        HRESULT hr = com::S_OK_;
        try {
            // Aggregation is refused, because the objects count their own references and have no
            // way to pass identity requests to an outer object.
            if (outer != nullptr) {
                hr = com::CLASS_E_NOAGGREGATION_;
            } else {
                // A new object starts with a count of 1, held by this function. query adds the
                // caller's reference and release drops ours, leaving 1; if query fails, release
                // brings the count to 0 and the object is destroyed.
                auto* made = new ThumbnailProvider(platform_);
                hr = made->query(riid, ppv);
                made->release();
            }
        } catch (...) {
            *ppv = nullptr;
            hr = com::E_OUTOFMEMORY_;
        }
        if (com::failed(hr))
            keep_error_info(platform_);
        return hr;
    }

    // There is nothing to count: can_unload_now never agrees to unloading, locked or not.
    HRESULT MORIV_COM_CALL LockServer(com::BOOL /*lock*/) override { return com::S_OK_; }

private:
    ~ClassFactory() override = default;

    const Platform& platform_;
};

#undef MORIV_IDENTITY_AND_COUNT

}  // namespace

// The word is 0 when free, 1 when held with no known waiter, and 2 when held with possible
// sleepers. A thread that gets the lock in the loop leaves 2 behind even if it was the last
// waiter; that costs one needless wake, whereas writing 1 could leave another sleeper waiting for
// good. The lock is not recursive.
void WordLock::lock() {
    std::uint32_t expected = 0;
    if (state_.compare_exchange_strong(expected, 1, std::memory_order_acquire))
        return;
    // Mark the lock contended and sleep until it is handed back.
    while (state_.exchange(2, std::memory_order_acquire) != 0)
        detail::wait_while(state_, 2);
}

// Wakes a thread only if the word was 2, so an uncontended unlock makes no system call. The woken
// thread has not been given the lock: it competes again through the exchange in lock().
void WordLock::unlock() {
    if (state_.exchange(0, std::memory_order_release) == 2)
        detail::wake_one(state_);
}

// *ppv is cleared before the other checks, so every failure past the first leaves null there. The
// factory is handed over by the same steps as in CreateInstance: query adds the caller's
// reference, release drops the first one.
HRESULT get_class_object(const Platform& platform, const GUID* clsid, const GUID* iid, void** ppv) {
    if (ppv == nullptr)
        return com::E_POINTER_;
    *ppv = nullptr;
    if (clsid == nullptr || iid == nullptr)
        return com::E_POINTER_;
    if (!com::same_guid(*clsid, com::CLSID_THUMBNAIL_PROVIDER))
        return com::CLASS_E_CLASSNOTAVAILABLE_;
    try {
        auto* factory = new ClassFactory(platform);
        const HRESULT hr = factory->query(*iid, ppv);
        factory->release();
        return hr;
    } catch (...) {
        *ppv = nullptr;
        return com::E_OUTOFMEMORY_;
    }
}

// S_FALSE tells COM to keep the module loaded, so code behind live objects and weak references
// cannot be unmapped, and no module-wide object count is needed.
HRESULT can_unload_now() {
    return com::S_FALSE_;
}

// Reads until a call delivers 0 bytes, so short reads are fine. `out` is changed only on success,
// by a swap at the end.
HRESULT read_stream(com::ByteSource* stream, std::vector<std::uint8_t>& out) {
    std::vector<std::uint8_t> chunk(READ_CHUNK);
    std::vector<std::uint8_t> bytes;
    while (true) {
        ULONG got = 0;
        const HRESULT hr = stream->Read(chunk.data(), READ_CHUNK, &got);
        if (com::failed(hr))
            return hr;
        if (got == 0)
            break;
        // A stream that claims more than it was given room for is broken: copying its count
        // would read past the chunk.
        if (got > READ_CHUNK)
            return com::E_UNEXPECTED_;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
        // Stops as soon as the limit is passed and still reports success. The bytes kept then
        // exceed RECORD_LIMIT, so render refuses them later, and memory stays within the limit
        // plus one chunk of content.
        if (bytes.size() > RECORD_LIMIT)
            break;
    }
    out.swap(bytes);
    return com::S_OK_;
}

// Turns straight R, G, B, A into the premultiplied B, G, R, A order of a 32-bit Windows bitmap.
// For the pixel 220, 179, 92, 255 the colours are taken in the order 92, 179, 220. `bits` must
// have room for as many bytes as the picture holds; rows of 4-byte pixels need no padding, so one
// running index serves both.
void to_bitmap_pixels(const Picture& picture, std::uint8_t* bits) {
    const std::size_t n = picture.rgba.size();
    for (std::size_t i = 0; i + 3 < n; i += 4) {
        const std::uint8_t a = picture.rgba[i + 3];
        bits[i] = premultiply(picture.rgba[i + 2], a);
        bits[i + 1] = premultiply(picture.rgba[i + 1], a);
        bits[i + 2] = premultiply(picture.rgba[i], a);
        bits[i + 3] = a;
    }
}

com::BitmapInfoHeader bitmap_header(std::uint32_t edge) {
    com::BitmapInfoHeader header{};
    // Capped at INT32_MAX so that the value fits the signed field and can be negated.
    const auto width = static_cast<std::int32_t>(
        std::min<std::uint32_t>(edge, static_cast<std::uint32_t>(INT32_MAX)));
    header.biSize = 40;
    header.biWidth = width;
    // A negative height means that rows run from the top, as in Picture: an edge of 256 gives 256
    // by -256. A positive one would show the picture upside down.
    header.biHeight = -width;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = 0;
    return header;
}

}  // namespace moriv::thumbnail_shell::provider
