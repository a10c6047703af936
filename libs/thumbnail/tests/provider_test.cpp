// The COM provider on the Linux stand-ins: the shell's calls, against fake streams and a fake
// platform that can refuse bitmaps, lack pixel memory or lend a marshaler.
#include "moriv/thumbnail/provider.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/testing/fixtures.h"

namespace moriv::thumbnail_shell::provider {
namespace {

using namespace com;

// A fixture that cannot be read comes back as an empty string, not as an error.
std::string record(const std::string& name) {
    return fixtures::read(std::string(MORIV_TEST_DATA_DIR) + "/" + name).value_or("");
}

// One answer of a fake stream's Read: the code, the count it claims, the bytes it gives.
struct ReadStep {
    // Leaving out the count makes Read report the true length of the bytes; giving one lets a test
    // have the stream claim more than it delivered.
    ReadStep(HRESULT h, std::string b, std::optional<ULONG> c = std::nullopt)
        : hr(h), bytes(std::move(b)), claimed(c) {}

    HRESULT hr = S_OK_;
    std::string bytes;
    std::optional<ULONG> claimed;  // the count reported, when it differs from the bytes'
};

// A stream that answers from a script, then with 0 bytes; or, when `endless`, gives full
// chunks forever. Lives on the test's stack: its count is not looked at.
class FakeStream final : public ByteSource {
public:
    explicit FakeStream(std::vector<ReadStep> steps) : steps_(std::move(steps)) {}

    // The scripted steps stay empty, because Read looks at the flag before it looks at them.
    static FakeStream endless() {
        FakeStream s({});
        s.endless_ = true;
        return s;
    }

    // Splits `bytes` into chunk-sized reads; the last comes with S_FALSE.
    static FakeStream of(const std::string& bytes) {
        std::vector<ReadStep> steps;
        // A record two and a half chunks long becomes three steps, the last of them half a chunk.
        // An empty record gives no steps at all, so its first Read already reports 0 bytes.
        for (std::size_t at = 0; at < bytes.size(); at += READ_CHUNK)
            steps.push_back({S_OK_, bytes.substr(at, READ_CHUNK), std::nullopt});
        if (!steps.empty())
            steps.back().hr = S_FALSE_;
        return FakeStream(std::move(steps));
    }

    HRESULT MORIV_COM_CALL QueryInterface(const GUID&, void** ppv) override {
        *ppv = nullptr;
        return E_NOINTERFACE_;
    }

    ULONG MORIV_COM_CALL AddRef() override { return 1; }

    ULONG MORIV_COM_CALL Release() override { return 1; }

    // Each call plays the next step of the script. It is counted before anything else, so reads
    // also includes the failing calls and the one that reports the end.
    HRESULT MORIV_COM_CALL Read(void* into, ULONG count, ULONG* read) override {
        ++reads;
        // Holds the code under test to asking for one full chunk each time.
        EXPECT_EQ(count, READ_CHUNK);
        if (endless_) {
            std::memset(into, ' ', count);
            *read = count;
            return S_OK_;
        }
        // Past the script, the end is told by a count of 0 together with a success code.
        if (next_ >= steps_.size()) {
            *read = 0;
            return S_OK_;
        }
        const ReadStep& step = steps_[next_++];
        // Runs on the reading thread just before the failing code is returned, as a real stream
        // would leave its error information.
        if (before_failure && failed(step.hr))
            before_failure();
        // No more than count bytes are copied, whatever the step claims, so a false count cannot
        // overrun the caller's buffer.
        std::memcpy(into, step.bytes.data(), std::min<std::size_t>(step.bytes.size(), count));
        *read = step.claimed.value_or(static_cast<ULONG>(step.bytes.size()));
        return step.hr;
    }

    HRESULT MORIV_COM_CALL Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL_; }

    int reads = 0;
    std::function<void()> before_failure;

private:
    std::vector<ReadStep> steps_;
    std::size_t next_ = 0;
    bool endless_ = false;
};

// Error information whose references are counted, so a lost or extra reference shows.
class FakeErrorInfo final : public IErrorInfo {
public:
    HRESULT MORIV_COM_CALL QueryInterface(const GUID&, void** ppv) override {
        *ppv = nullptr;
        return E_NOINTERFACE_;
    }

    ULONG MORIV_COM_CALL AddRef() override { return ++refs; }

    // Counts without deleting, as the object is a local of the test. The test's own reference is
    // the 1 it starts with.
    ULONG MORIV_COM_CALL Release() override { return --refs; }

    ULONG refs = 1;
};

// A free-threaded marshaler whose six operations answer with codes of their own.
class FakeMarshaler final : public IMarshal {
public:
    // Gives itself out for its two interfaces, each time with a reference that the caller must
    // release.
    HRESULT MORIV_COM_CALL QueryInterface(const GUID& riid, void** ppv) override {
        if (same_guid(riid, IID_MARSHAL) || same_guid(riid, IID_UNKNOWN)) {
            *ppv = static_cast<IMarshal*>(this);
            AddRef();
            return S_OK_;
        }
        *ppv = nullptr;
        return E_NOINTERFACE_;
    }

    ULONG MORIV_COM_CALL AddRef() override { return ++refs; }

    ULONG MORIV_COM_CALL Release() override { return --refs; }

    // The six operations answer 101 to 106 in the order in which the wrapper test calls them, so a
    // call forwarded to the wrong one shows in its code.
    HRESULT MORIV_COM_CALL
    GetUnmarshalClass(const GUID&, void*, DWORD, void*, DWORD, GUID*) override {
        return 101;
    }

    HRESULT MORIV_COM_CALL
    GetMarshalSizeMax(const GUID&, void*, DWORD, void*, DWORD, DWORD*) override {
        return 102;
    }

    HRESULT MORIV_COM_CALL
    MarshalInterface(ByteSource*, const GUID&, void*, DWORD, void*, DWORD) override {
        return 103;
    }

    HRESULT MORIV_COM_CALL UnmarshalInterface(ByteSource*, const GUID&, void**) override {
        return 104;
    }

    HRESULT MORIV_COM_CALL ReleaseMarshalData(ByteSource*) override { return 105; }

    HRESULT MORIV_COM_CALL DisconnectObject(DWORD) override { return 106; }

    // Starts at 0 because the test holds no counted reference: what is left after a test is what
    // the provider still holds.
    ULONG refs = 0;
};

// Real makes a bitmap as usual, Refused gives none and sets a last error, NoPixels gives a bitmap
// but a null pixel pointer, and Throws raises bad_alloc.
enum class BitmapMode { Real, Refused, NoPixels, Throws };

class FakePlatform final : public StandInPlatform {
public:
    HBITMAP create_bitmap(const BitmapInfoHeader& header, void** bits) const override {
        switch (mode) {
            case BitmapMode::Real:
                return StandInPlatform::create_bitmap(header, bits);
            case BitmapMode::Refused:
                set_last_error(error_code);
                *bits = nullptr;
                return nullptr;
            case BitmapMode::NoPixels: {
                // The bitmap really exists and only its pixel pointer is withheld, so the provider
                // has to delete it; the deleted count shows whether it did.
                HBITMAP made = StandInPlatform::create_bitmap(header, bits);
                *bits = nullptr;
                return made;
            }
            case BitmapMode::Throws:
                throw std::bad_alloc();
        }
        return nullptr;
    }

    void delete_bitmap(HBITMAP bitmap) const override {
        ++deleted;
        StandInPlatform::delete_bitmap(bitmap);
    }

    HRESULT create_free_threaded_marshaler(IUnknown** out) const override {
        if (marshaler == nullptr)
            return StandInPlatform::create_free_threaded_marshaler(out);
        // The caller receives a reference of its own, by the usual rule for pointers handed out
        // through a parameter.
        marshaler->AddRef();
        *out = marshaler;
        return S_OK_;
    }

    HRESULT get_error_info(IErrorInfo** info) const override {
        ++error_info_taken;
        return StandInPlatform::get_error_info(info);
    }

    BitmapMode mode = BitmapMode::Real;
    std::uint32_t error_code = 0;
    FakeMarshaler* marshaler = nullptr;
    // The counters are mutable because the platform's operations are const, and atomic so that
    // calls from several threads are all counted.
    mutable std::atomic<int> deleted{0};
    mutable std::atomic<int> error_info_taken{0};
};

// A cast from void* adjusts nothing, so T must be the very interface that was asked for when the
// pointer was obtained.
template <typename T>
T* as(void* p) {
    return static_cast<T*>(p);
}

// A factory and a provider made through the exports' path.
struct Made {
    IClassFactory* factory = nullptr;
    IThumbnailProvider* thumbnails = nullptr;
    IInitializeWithStream* init = nullptr;

    // Uses EXPECT throughout because the ASSERT macros return from the function, which a
    // constructor does not allow.
    explicit Made(const Platform& platform) {
        void* p = nullptr;
        EXPECT_EQ(get_class_object(platform, &CLSID_THUMBNAIL_PROVIDER, &IID_CLASS_FACTORY, &p),
                  S_OK_);
        factory = as<IClassFactory>(p);
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_THUMBNAIL_PROVIDER, &p), S_OK_);
        thumbnails = as<IThumbnailProvider>(p);
        // This adds a second reference to the same provider, so a fresh Made holds two on the
        // provider and one on the factory.
        EXPECT_EQ(thumbnails->QueryInterface(IID_INITIALIZE_WITH_STREAM, &p), S_OK_);
        init = as<IInitializeWithStream>(p);
    }

    // Gives back those three references; a test that takes further ones must release them itself.
    ~Made() {
        init->Release();
        thumbnails->Release();
        factory->Release();
    }

    // A copy would release the same three pointers a second time.
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;

    // GetThumbnail's code, and the bitmap it gave (freed here).
    HRESULT thumbnail(std::uint32_t cx, StandInBitmap* copy = nullptr) {
        HBITMAP bitmap = nullptr;
        WTS_ALPHATYPE alpha = WTSAT_UNKNOWN;
        const HRESULT hr = thumbnails->GetThumbnail(cx, &bitmap, &alpha);
        // The alpha type is expected even when the call fails, so it must be written before
        // anything can go wrong.
        EXPECT_EQ(alpha, WTSAT_ARGB);
        if (failed(hr)) {
            EXPECT_EQ(bitmap, nullptr);
        }
        if (bitmap != nullptr) {
            // The pixels are copied before the bitmap is freed, and the copy has its own vector,
            // so it stays valid afterwards.
            if (copy != nullptr)
                *copy = *stand_in_bitmap(bitmap);
            stand_in_platform().delete_bitmap(bitmap);
        }
        return hr;
    }
};

TEST(ClassObject, ServesOnlyTheProviderClassAsAFactory) {
    const Platform& platform = stand_in_platform();
    // Equal to the provider's class except at the end, so a comparison that stopped early would
    // accept it.
    const GUID other{0xAC914FAB, 0x1723, 0x4890, {0xBB, 0xE6, 0xB4, 0xAE, 0xB6, 0x35, 0xFF, 0xD2}};

    const struct {
        const char* what;
        const GUID* clsid;
        const GUID* iid;
        HRESULT want;
    } cases[] = {
        {"no class", nullptr, &IID_CLASS_FACTORY, E_POINTER_},
        {"no interface", &CLSID_THUMBNAIL_PROVIDER, nullptr, E_POINTER_},
        {"another class (last byte differs)", &other, &IID_CLASS_FACTORY,
         CLASS_E_CLASSNOTAVAILABLE_},
        {"the provider's interface", &CLSID_THUMBNAIL_PROVIDER, &IID_THUMBNAIL_PROVIDER,
         E_NOINTERFACE_},
        {"the factory", &CLSID_THUMBNAIL_PROVIDER, &IID_CLASS_FACTORY, S_OK_},
        {"its identity", &CLSID_THUMBNAIL_PROVIDER, &IID_UNKNOWN, S_OK_},
    };

    for (const auto& c : cases) {
        GUID scratch{};
        void* p = &scratch;  // anything but null: it must be cleared
        EXPECT_EQ(get_class_object(platform, c.clsid, c.iid, &p), c.want) << c.what;
        // Each success hands out a reference, which is returned at once so that the cases do not
        // affect one another.
        if (c.want == S_OK_) {
            ASSERT_NE(p, nullptr) << c.what;
            as<IUnknown>(p)->Release();
        } else {
            EXPECT_EQ(p, nullptr) << c.what;
        }
    }
    // With no place for the answer, the call must refuse before it tries to clear anything.
    EXPECT_EQ(get_class_object(platform, &CLSID_THUMBNAIL_PROVIDER, &IID_CLASS_FACTORY, nullptr),
              E_POINTER_);
    // The answer is S_FALSE although every pointer given out above has been released.
    EXPECT_EQ(can_unload_now(), S_FALSE_);
}

TEST(ClassObject, CreateInstanceRefusesAggregationAndTheFactoryInterface) {
    void* p = nullptr;
    ASSERT_EQ(
        get_class_object(stand_in_platform(), &CLSID_THUMBNAIL_PROVIDER, &IID_CLASS_FACTORY, &p),
        S_OK_);
    auto* factory = as<IClassFactory>(p);
    // Any outer object that is not null will do, since aggregation is refused whatever it is.
    FakeErrorInfo outer_dummy;
    // Starts as a non-null pointer so that the clearing can be seen; it is set again before the
    // next call for the same reason.
    void* out = &p;
    EXPECT_EQ(factory->CreateInstance(&outer_dummy, IID_THUMBNAIL_PROVIDER, &out),
              CLASS_E_NOAGGREGATION_);
    EXPECT_EQ(out, nullptr);
    out = &p;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_CLASS_FACTORY, &out), E_NOINTERFACE_);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_THUMBNAIL_PROVIDER, nullptr), E_POINTER_);
    EXPECT_EQ(factory->LockServer(1), S_OK_);
    // A count of 0 shows that neither the refused calls nor LockServer left a reference on the
    // factory.
    EXPECT_EQ(factory->Release(), 0U);
}

// COM requires that an object reached through any of its interfaces gives the same answers, and
// the same IUnknown pointer, as through any other. The test asks every question through every
// pointer and then checks that they share one count.
TEST(Identity, EveryPointerAnswersAlikeAndCountsAreShared) {
    Made made(stand_in_platform());
    void* p = nullptr;
    ASSERT_EQ(made.thumbnails->QueryInterface(IID_UNKNOWN, &p), S_OK_);
    auto* identity = as<IUnknown>(p);
    ASSERT_EQ(made.thumbnails->QueryInterface(IID_WEAK_REFERENCE_SOURCE, &p), S_OK_);
    auto* weak_source = as<IUnknown>(p);

    // Every way in: the identity, both shell interfaces and the weak-reference source.
    IUnknown* ways[] = {identity, made.init, made.thumbnails, weak_source};

    const struct {
        const GUID* iid;
        IUnknown* want;  // null: refused
    } answers[] = {
        {&IID_UNKNOWN, identity},
        {&IID_INSPECTABLE, identity},
        {&IID_AGILE_OBJECT, identity},
        {&IID_INITIALIZE_WITH_STREAM, made.init},
        {&IID_THUMBNAIL_PROVIDER, made.thumbnails},
        {&IID_WEAK_REFERENCE_SOURCE, weak_source},
        {&IID_CLASS_FACTORY, nullptr},
        {&IID_ERROR_INFO, nullptr},
    };

    // Four ways in and eight questions make 32 queries, each starting from a non-null out so that
    // a refusal has something to clear.
    for (IUnknown* way : ways) {
        for (const auto& a : answers) {
            void* out = &p;
            const HRESULT hr = way->QueryInterface(*a.iid, &out);
            if (a.want == nullptr) {
                EXPECT_EQ(hr, E_NOINTERFACE_);
                EXPECT_EQ(out, nullptr);
            } else {
                ASSERT_EQ(hr, S_OK_);
                EXPECT_EQ(as<IUnknown>(out), a.want);
                // Balances the reference the query just added; otherwise the counts checked below
                // would be off.
                as<IUnknown>(out)->Release();
            }
        }
        EXPECT_EQ(way->QueryInterface(IID_UNKNOWN, nullptr), E_POINTER_);
    }
    // Four references are held (two by Made, one each by identity and weak_source): one
    // count, whichever pointer raises or lowers it.
    EXPECT_EQ(made.init->AddRef(), 5U);
    // The count goes 4, 5, 6, 5, 4, with each step taken through a different pointer.
    EXPECT_EQ(identity->AddRef(), 6U);
    EXPECT_EQ(made.thumbnails->Release(), 5U);
    EXPECT_EQ(weak_source->Release(), 4U);
    weak_source->Release();
    // These two releases take the count from 4 to 2. The identity pointer stays usable below
    // because Made still holds the object.
    identity->Release();

    // The identity operations.
    auto* inspectable = static_cast<IInspectable*>(identity);
    // The outputs start with values the calls must replace: a count of 7 has to become 0 and a
    // non-null list null.
    ULONG count = 7;
    GUID some{};
    GUID* iids = &some;
    EXPECT_EQ(inspectable->GetIids(&count, &iids), S_OK_);
    EXPECT_EQ(count, 0U);
    EXPECT_EQ(iids, nullptr);
    EXPECT_EQ(inspectable->GetIids(nullptr, &iids), E_POINTER_);
    HSTRING name = reinterpret_cast<HSTRING>(&count);
    EXPECT_EQ(inspectable->GetRuntimeClassName(&name), S_OK_);
    EXPECT_EQ(name, nullptr);
    // Starts at the level that is not expected, so the check cannot pass unless the call writes
    // it.
    TrustLevel level = FullTrust;
    EXPECT_EQ(inspectable->GetTrustLevel(&level), S_OK_);
    EXPECT_EQ(level, BaseTrust);
    EXPECT_EQ(inspectable->GetTrustLevel(nullptr), E_POINTER_);
}

TEST(Identity, TheFactoryAnswersItsOwnInterfacesOnly) {
    void* p = nullptr;
    ASSERT_EQ(
        get_class_object(stand_in_platform(), &CLSID_THUMBNAIL_PROVIDER, &IID_CLASS_FACTORY, &p),
        S_OK_);
    auto* factory = as<IUnknown>(p);
    ASSERT_EQ(factory->QueryInterface(IID_UNKNOWN, &p), S_OK_);
    auto* identity = as<IUnknown>(p);
    ASSERT_EQ(factory->QueryInterface(IID_WEAK_REFERENCE_SOURCE, &p), S_OK_);
    auto* weak_source = as<IUnknown>(p);
    // The identity is a different pointer from the class factory interface, so comparing the two
    // directly would not show that they are one object.
    EXPECT_NE(identity, factory);

    const struct {
        const GUID* iid;
        IUnknown* want;
    } answers[] = {
        {&IID_UNKNOWN, identity},
        {&IID_INSPECTABLE, identity},
        {&IID_AGILE_OBJECT, identity},
        {&IID_CLASS_FACTORY, factory},
        {&IID_WEAK_REFERENCE_SOURCE, weak_source},
        {&IID_INITIALIZE_WITH_STREAM, nullptr},
        {&IID_THUMBNAIL_PROVIDER, nullptr},
    };

    // Three ways in and seven questions; the provider's own two interfaces must be refused through
    // all of them.
    for (IUnknown* way : {identity, factory, weak_source}) {
        for (const auto& a : answers) {
            void* out = &p;
            const HRESULT hr = way->QueryInterface(*a.iid, &out);
            if (a.want == nullptr) {
                EXPECT_EQ(hr, E_NOINTERFACE_);
                EXPECT_EQ(out, nullptr);
            } else {
                ASSERT_EQ(hr, S_OK_);
                EXPECT_EQ(as<IUnknown>(out), a.want);
                as<IUnknown>(out)->Release();
            }
        }
    }
    // Three references were taken, one for each pointer, so the releases count down 2, 1, 0
    // whichever pointer is used.
    EXPECT_EQ(weak_source->Release(), 2U);
    EXPECT_EQ(identity->Release(), 1U);
    EXPECT_EQ(factory->Release(), 0U);
}

// The weak reference is taken inside the inner block and outlives it, so the same Resolve call can
// be made with the object alive and with it gone.
TEST(WeakReference, ResolvesWhileTheObjectLivesAndGivesNullAfterItsLastRelease) {
    IWeakReference* weak = nullptr;
    {
        Made made(stand_in_platform());
        void* p = nullptr;
        ASSERT_EQ(made.thumbnails->QueryInterface(IID_WEAK_REFERENCE_SOURCE, &p), S_OK_);
        auto* source = as<IWeakReferenceSource>(p);
        EXPECT_EQ(source->GetWeakReference(nullptr), E_POINTER_);
        ASSERT_EQ(source->GetWeakReference(&weak), S_OK_);
        source->Release();

        // The counts now live in the shared record and still move as before.
        EXPECT_EQ(made.thumbnails->AddRef(), 3U);
        // Back to the two references Made holds: the weak reference itself does not count as one
        // of them.
        EXPECT_EQ(made.thumbnails->Release(), 2U);
        IInspectable* resolved = nullptr;
        ASSERT_EQ(weak->Resolve(IID_THUMBNAIL_PROVIDER, &resolved), S_OK_);
        EXPECT_EQ(static_cast<void*>(resolved), static_cast<void*>(made.thumbnails));
        // Resolve gave out a strong reference. Kept, it would hold the object alive past the block
        // and spoil the second half of the test.
        resolved->Release();
        EXPECT_EQ(weak->Resolve(IID_CLASS_FACTORY, &resolved), E_NOINTERFACE_);
        EXPECT_EQ(resolved, nullptr);
    }
    IInspectable* resolved = reinterpret_cast<IInspectable*>(&weak);
    // A dead object is no error here: the code is S_OK and only the null pointer tells that it is
    // gone.
    EXPECT_EQ(weak->Resolve(IID_THUMBNAIL_PROVIDER, &resolved), S_OK_);
    EXPECT_EQ(resolved, nullptr);
    EXPECT_EQ(weak->Release(), 0U);  // the record goes with its last weak reference
}

// Follows the wrapper from its first query to its last release, with the fake's count showing how
// long the wrapper holds the marshaler.
TEST(Marshaling, TheWrapperForwardsToTheFreeThreadedMarshalerAndKeepsTheObjectAlive) {
    FakeMarshaler marshaler;
    FakePlatform platform;
    platform.marshaler = &marshaler;
    void* p = nullptr;
    ASSERT_EQ(get_class_object(platform, &CLSID_THUMBNAIL_PROVIDER, &IID_CLASS_FACTORY, &p), S_OK_);
    auto* factory = as<IClassFactory>(p);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_THUMBNAIL_PROVIDER, &p), S_OK_);
    auto* thumbnails = as<IThumbnailProvider>(p);
    ASSERT_EQ(thumbnails->QueryInterface(IID_MARSHAL, &p), S_OK_);
    auto* wrapper = as<IMarshal>(p);
    // The test's only direct reference is given up here, and the 1 that remains belongs to the
    // wrapper. From now on the object lives through it.
    EXPECT_EQ(thumbnails->Release(), 1U) << "the wrapper holds the object";
    EXPECT_EQ(marshaler.refs, 1U);

    GUID clsid{};
    DWORD size = 0;
    // A braced list is evaluated from left to right, so entry i holds the answer of operation i
    // and must equal 101 + i.
    const HRESULT got[] = {
        wrapper->GetUnmarshalClass(IID_THUMBNAIL_PROVIDER, nullptr, 0, nullptr, 0, &clsid),
        wrapper->GetMarshalSizeMax(IID_THUMBNAIL_PROVIDER, nullptr, 0, nullptr, 0, &size),
        wrapper->MarshalInterface(nullptr, IID_THUMBNAIL_PROVIDER, nullptr, 0, nullptr, 0),
        wrapper->UnmarshalInterface(nullptr, IID_THUMBNAIL_PROVIDER, &p),
        wrapper->ReleaseMarshalData(nullptr),
        wrapper->DisconnectObject(0),
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i], 101 + i);

    // Other requests go to the object, which the wrapper kept alive.
    ASSERT_EQ(wrapper->QueryInterface(IID_MARSHAL, &p), S_OK_);
    // Asking the wrapper for IMarshal gives the wrapper itself, not a second one.
    EXPECT_EQ(p, wrapper);
    wrapper->Release();
    ASSERT_EQ(wrapper->QueryInterface(IID_INITIALIZE_WITH_STREAM, &p), S_OK_);
    auto* init = as<IInitializeWithStream>(p);
    // Reading a whole record through the object shows that it still works after the test's own
    // pointer to it was released.
    FakeStream stream = FakeStream::of(record("small-13.sgf"));
    EXPECT_EQ(init->Initialize(&stream, 0), S_OK_);
    init->Release();
    // With init released, the wrapper's own reference is the last, so its release ends both
    // wrapper and object.
    EXPECT_EQ(wrapper->Release(), 0U);
    EXPECT_EQ(marshaler.refs, 0U) << "the marshaler goes with the wrapper";

    // The factory marshals the same way; the stand-in platform has no marshaler to lend.
    ASSERT_EQ(factory->QueryInterface(IID_MARSHAL, &p), S_OK_);
    as<IUnknown>(p)->Release();
    factory->Release();
    Made plain(stand_in_platform());
    p = &clsid;
    // The platform's refusal is passed on with its own code, and the pointer, set to something
    // non-null above, is cleared.
    EXPECT_EQ(plain.thumbnails->QueryInterface(IID_MARSHAL, &p), E_NOTIMPL_);
    EXPECT_EQ(p, nullptr);
}

// Each case starts from a provider that has already read one record, so that afterwards it can be
// seen whether the second stream replaced it or left it in place.
TEST(Initialize, ReadsStreamsByTheirRules) {
    const std::string first = record("small-13.sgf");
    const std::string second = record("transcript-endgame-9.sgf");
    const HRESULT denied = static_cast<HRESULT>(0x80030005U);  // STG_E_ACCESSDENIED

    struct Case {
        const char* what;
        std::vector<ReadStep> steps;
        HRESULT want;
        bool replaced;  // the buffer now holds `second`
    };

    // The rules covered: S_FALSE still counts as success, reads are joined in order, a failing
    // code comes back unchanged, and a count larger than the chunk is refused. A stream that fails
    // after 100 good bytes must not leave them behind as the record.
    const Case cases[] = {
        {"bytes with S_FALSE, then nothing", {{S_FALSE_, second}}, S_OK_, true},
        {"a record in two reads",
         {{S_OK_, second.substr(0, 100)}, {S_OK_, second.substr(100)}},
         S_OK_,
         true},
        {"a failure on the second read",
         {{S_OK_, second.substr(0, 100)}, {denied, ""}},
         denied,
         false},
        {"a failure on the first read", {{E_FAIL_, ""}}, E_FAIL_, false},
        {"a count above the chunk", {{S_OK_, second, READ_CHUNK + 1}}, E_UNEXPECTED_, false},
    };
    for (const Case& c : cases) {
        Made made(stand_in_platform());
        FakeStream earlier = FakeStream::of(first);
        ASSERT_EQ(made.init->Initialize(&earlier, 0), S_OK_);
        StandInBitmap before;
        // The picture of the first record, for comparison in the cases where it must survive.
        ASSERT_EQ(made.thumbnail(64, &before), S_OK_);

        FakeStream stream(c.steps);
        EXPECT_EQ(made.init->Initialize(&stream, 0), c.want) << c.what;
        StandInBitmap after;
        ASSERT_EQ(made.thumbnail(64, &after), S_OK_) << c.what;
        if (c.replaced) {
            // The expected pixels come from rendering the record directly, without any stream, so
            // a difference would point at the reading.
            const auto drawn = render(second, 64);
            ASSERT_TRUE(drawn);
            std::vector<std::uint8_t> want(drawn->rgba.size());
            to_bitmap_pixels(*drawn, want.data());
            EXPECT_EQ(after.bits, want) << c.what;
        } else {
            EXPECT_EQ(after.bits, before.bits) << c.what << ": the old record is kept";
        }
    }
    Made made(stand_in_platform());
    EXPECT_EQ(made.init->Initialize(nullptr, 0), E_POINTER_);
}

// A record that is too long is not an error for Initialize; it is refused later, when the
// thumbnail is asked for.
TEST(Initialize, StopsAboveSixteenMebibytesWithoutReadingOn) {
    Made made(stand_in_platform());
    FakeStream endless = FakeStream::endless();
    EXPECT_EQ(made.init->Initialize(&endless, 0), S_OK_);
    // One read more than fills the limit: that extra chunk is what shows the record to be too
    // long, and nothing is read after it.
    EXPECT_EQ(endless.reads, static_cast<int>(RECORD_LIMIT / READ_CHUNK) + 1);
    EXPECT_EQ(made.thumbnail(128), E_INVALIDARG_);

    // A record of exactly the limit is drawn; one byte more is refused.
    std::string exact = record("small-13.sgf");
    // Padded with spaces after the end of the record, so only its length changes and it can still
    // be drawn.
    exact.resize(RECORD_LIMIT, ' ');
    FakeStream fits = FakeStream::of(exact);
    EXPECT_EQ(made.init->Initialize(&fits, 0), S_OK_);
    EXPECT_EQ(made.thumbnail(32), S_OK_);
    // Now one byte over the limit, with the contents otherwise unchanged.
    exact.push_back(' ');
    FakeStream over = FakeStream::of(exact);
    EXPECT_EQ(made.init->Initialize(&over, 0), S_OK_);
    EXPECT_EQ(made.thumbnail(32), E_INVALIDARG_);
}

TEST(GetThumbnail, GivesATopDownPremultipliedBitmap) {
    Made made(stand_in_platform());
    // Without a successful Initialize there is no record, and the request fails as an invalid
    // argument.
    EXPECT_EQ(made.thumbnail(256), E_INVALIDARG_) << "nothing read yet";
    const std::string bytes = record("sgf-beginner_game.sgf");
    FakeStream stream = FakeStream::of(bytes);
    ASSERT_EQ(made.init->Initialize(&stream, 0), S_OK_);

    StandInBitmap bitmap;
    ASSERT_EQ(made.thumbnail(256, &bitmap), S_OK_);
    EXPECT_EQ(bitmap.header.biSize, 40U);
    EXPECT_EQ(bitmap.header.biWidth, 256);
    // The minus sign marks the rows as stored from the top down, the order in which the picture is
    // drawn, so no row has to be flipped.
    EXPECT_EQ(bitmap.header.biHeight, -256);
    EXPECT_EQ(bitmap.header.biPlanes, 1);
    EXPECT_EQ(bitmap.header.biBitCount, 32);
    EXPECT_EQ(bitmap.header.biCompression, 0U);
    const auto drawn = render(bytes, 256);
    ASSERT_TRUE(drawn);
    std::vector<std::uint8_t> want(drawn->rgba.size());
    to_bitmap_pixels(*drawn, want.data());
    EXPECT_EQ(bitmap.bits, want);

    // A request for 4 is raised to the smallest edge of 16, and the pixel data follows the raised
    // size: 16 x 16 x 4 = 1024 bytes.
    ASSERT_EQ(made.thumbnail(4, &bitmap), S_OK_);
    EXPECT_EQ(bitmap.header.biWidth, 16);
    EXPECT_EQ(bitmap.bits.size(), 16U * 16U * 4U);

    HBITMAP out = nullptr;
    WTS_ALPHATYPE alpha = WTSAT_UNKNOWN;
    EXPECT_EQ(made.thumbnails->GetThumbnail(64, nullptr, &alpha), E_POINTER_);
    EXPECT_EQ(made.thumbnails->GetThumbnail(64, &out, nullptr), E_POINTER_);
    EXPECT_EQ(alpha, WTSAT_UNKNOWN) << "nothing is written before the pointers are checked";
}

TEST(GetThumbnail, BitmapFailuresAreReportedAndLeakNothing) {
    const std::string bytes = record("small-13.sgf");

    // A Win32 error code becomes an HRESULT by placing it in the low bits of 0x80070000, so 5
    // gives 0x80070005 and 8 gives 0x80070008. A last error of 0 would say nothing went wrong, so
    // it is reported as E_FAIL.
    const struct {
        const char* what;
        BitmapMode mode;
        std::uint32_t error;
        HRESULT want;
        int deleted;
    } cases[] = {
        {"refused, last error 0", BitmapMode::Refused, 0, E_FAIL_, 0},
        {"refused, access denied", BitmapMode::Refused, 5, static_cast<HRESULT>(0x80070005U), 0},
        {"refused, out of memory", BitmapMode::Refused, 8, static_cast<HRESULT>(0x80070008U), 0},
        {"no pixel memory", BitmapMode::NoPixels, 0, E_OUTOFMEMORY_, 1},
        {"an exception below", BitmapMode::Throws, 0, E_OUTOFMEMORY_, 0},
    };

    for (const auto& c : cases) {
        FakePlatform platform;
        platform.mode = c.mode;
        platform.error_code = c.error;
        Made made(platform);
        FakeStream stream = FakeStream::of(bytes);
        ASSERT_EQ(made.init->Initialize(&stream, 0), S_OK_);
        EXPECT_EQ(made.thumbnail(64), c.want) << c.what;
        // Only the bitmap without pixel memory existed at all, so it is the only case that expects
        // a deletion.
        EXPECT_EQ(platform.deleted.load(), c.deleted) << c.what;
        // The object stays usable after a failure.
        platform.mode = BitmapMode::Real;
        EXPECT_EQ(made.thumbnail(64), S_OK_) << c.what;
    }
}

// The information a failing stream leaves must still be in the thread's slot when Initialize
// returns, with its reference count unharmed.
TEST(ErrorInfo, WhatTheStreamLeftReachesTheCallerOfInitialize) {
    FakePlatform platform;
    Made made(platform);
    FakeErrorInfo info;
    // The first read succeeds, so the failure arrives after some bytes have already been
    // collected.
    FakeStream stream({{S_OK_, "(;"}, {E_FAIL_, ""}});
    stream.before_failure = [&] {
        // Puts the information in the slot, which raises its count from 1 to 2.
        platform.set_error_info(&info);
    };
    const int taken_before = platform.error_info_taken.load();
    EXPECT_EQ(made.init->Initialize(&stream, 0), E_FAIL_);
    EXPECT_GT(platform.error_info_taken.load(), taken_before) << "taken and set again";
    IErrorInfo* now = nullptr;
    // Taking it empties the slot and passes the slot's reference to now, so the count stays at 2
    // until the release below.
    ASSERT_EQ(platform.get_error_info(&now), S_OK_);
    EXPECT_EQ(now, &info);
    EXPECT_EQ(info.refs, 2U) << "ours and the one just taken: none lost, none extra";
    now->Release();
    // A success leaves the slot alone.
    FakeStream good = FakeStream::of(record("small-13.sgf"));
    const int taken = platform.error_info_taken.load();
    EXPECT_EQ(made.init->Initialize(&good, 0), S_OK_);
    // An unchanged count shows that a successful call did not even look at the slot.
    EXPECT_EQ(platform.error_info_taken.load(), taken);
}

// Tries all 65536 pairs. None falls exactly halfway between two integers, because 255 is odd, so
// the result does not depend on how ties are rounded.
TEST(Premultiply, EveryPairEqualsTheRoundedProduct) {
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            const auto want = static_cast<int>(std::lround(c * a / 255.0));
            ASSERT_EQ(premultiply(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(a)), want)
                << c << " x " << a;
        }
    }
    // Straight R, G, B, A become premultiplied B, G, R, A.
    const Picture picture{2, {10, 20, 30, 255, 255, 255, 255, 128, 0, 0, 0, 0, 9, 9, 9, 0}};
    // Filled with a value that appears nowhere in the expected result, so a byte left unwritten
    // would show.
    std::vector<std::uint8_t> bits(16, 0xEE);
    to_bitmap_pixels(picture, bits.data());
    // The second pixel is white at alpha 128, so its channels become 255 x 128 / 255 = 128. The
    // last has colour 9 at alpha 0, and its colour disappears.
    EXPECT_EQ(bits, (std::vector<std::uint8_t>{30, 20, 10, 255, 128, 128, 128, 128, 0, 0, 0, 0, 0,
                                               0, 0, 0}));
}

TEST(Concurrency, CallsOnOneObjectFromManyThreadsRunOneAtATime) {
    WordLock lock;
    // Deliberately not atomic: if two threads were inside the lock at once, increments could be
    // lost and the sum fall short of 4 x 20000.
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                lock.lock();
                ++counter;
                lock.unlock();
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 80000);

    // Initialize and GetThumbnail racing on one provider: each thumbnail is one whole record.
    Made made(stand_in_platform());
    const std::string a = record("small-13.sgf");
    const std::string b = record("pass-last.sgf");
    std::atomic<int> drawn{0};
    // The first group has been joined, so its vector can be used again.
    threads.clear();
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                // Threads 0 and 2 keep replacing the record, alternating between the two files,
                // while threads 1 and 3 draw it.
                if (t % 2 == 0) {
                    FakeStream s = FakeStream::of((i % 2) != 0 ? a : b);
                    EXPECT_EQ(made.init->Initialize(&s, 0), S_OK_);
                } else if (made.thumbnail(16) == S_OK_) {
                    // A thumbnail may be asked for before any record has been read, so a failing
                    // code is passed over here and only successes are counted.
                    ++drawn;
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    // By now every Initialize has finished, so a record must be there and drawing it must succeed.
    EXPECT_EQ(made.thumbnail(16), S_OK_);
}

}  // namespace
}  // namespace moriv::thumbnail_shell::provider
