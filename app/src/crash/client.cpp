/*
 * Turns a failed assertion, a call of std::terminate or an abort into a JSON event and hands it to
 * the transport. The first part keeps what each event is checked against or completed with:
 * consent, the beta channel, and a scope of device and engine details behind a mutex. The second
 * part owns the client: install creates it and then hooks the three fault paths, and close undoes
 * this. Every event passes through capture, which drops it without a client or without consent.
 */
#include "crash/client.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <link.h>
#include <signal.h>

#include "moriv/base/assert_hook.h"
#include "moriv/base/version.h"

#include "crash/transport.h"
#include "platform/spawn.h"

namespace moriv::app::system_report {

namespace {

// Off until set_enabled is called. Relaxed order is enough for these two flags, as no other data
// is published through them.
std::atomic<bool> consent{false};
std::atomic<bool> beta_channel{false};

// A static inside a function is built on first use, so the mutex and the scope are ready even for
// a call made while other globals are still being set up.
std::mutex& scope_mutex() {
    static std::mutex mutex;
    return mutex;
}

ReportScope& stored_scope() {
    static ReportScope scope;
    return scope;
}

}  // namespace

void set_enabled(bool on) {
    consent.store(on, std::memory_order_relaxed);
}

bool enabled() {
    return consent.load(std::memory_order_relaxed);
}

void set_beta_channel(bool beta) {
    beta_channel.store(beta, std::memory_order_relaxed);
}

bool on_beta_channel() {
    return beta_channel.load(std::memory_order_relaxed);
}

void init_context(const moriv::engine::gpu::Gpus& gpus, bool avx2) {
    // The descriptions are built before the lock is taken, so a thread that asks for the scope
    // waits only while they are stored.
    auto contexts = device_contexts(gpus, avx2);
    auto tags = device_tags(gpus);
    std::lock_guard lock(scope_mutex());
    store_devices(stored_scope(), std::move(contexts), std::move(tags));
}

void set_engine_context(const EngineDescription& engine) {
    std::lock_guard lock(scope_mutex());
    store_engine(stored_scope(), engine);
}

ReportScope scope() {
    std::lock_guard lock(scope_mutex());
    // A copy, made under the lock, so the caller can read it while another thread stores a new
    // engine.
    return stored_scope();
}

std::string profile_folder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::string(home) : std::string();
}

std::optional<nlohmann::json> before_send(nlohmann::json event) {
    // Consent is read for each event, so withdrawing it takes effect at once for events not yet
    // captured.
    if (!enabled())
        return std::nullopt;
    return system_report::before_send(std::move(event), true, profile_folder(), scope(),
                                      beta_channel.load(std::memory_order_relaxed));
}

}  // namespace moriv::app::system_report

namespace moriv::app::crash {

namespace {

using nlohmann::json;

// The order of the members matters: `options` is filled first, and the transport's initialiser
// reads it there because `o` has been moved from by then.
struct Client {
    Options options;
    Transport transport;

    explicit Client(Options o)
        : options(std::move(o)),
          transport(endpoint(options.address, "moriv-app/" + std::string(moriv::APP_VERSION)),
                    options.flush_limit) {}
};

// Owned here; the fault paths read it through the atomic pointer.
std::unique_ptr<Client> client_owner;
std::atomic<Client*> client{nullptr};
// Set by the first fault and cleared only by close, so the hooks that follow one another in the
// same crash send a single report.
std::atomic<bool> reporting{false};
std::terminate_handler previous_terminate = nullptr;
moriv::detail::AssertHook previous_assert = nullptr;

struct sigaction previous_abort {};

std::string event_id() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string id(32, '0');
    for (auto& c : id)
        c = "0123456789abcdef"[nibble(device)];
    return id;
}

std::string own_program() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

// Called by dl_iterate_phdr once for each loaded object. Returning 0 asks for the next one; any
// other value would end the walk and leave the list short.
int add_module(dl_phdr_info* info, std::size_t, void* data) {
    auto& images = *static_cast<json*>(data);
    std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
    if (path.empty()) {
        // The first entry is the program itself; the rest without a name are the kernel's.
        if (!images.empty())
            return 0;
        path = own_program();
    }
    // The longest text is "0x", 16 hexadecimal digits and the closing zero, 19 bytes in all.
    char address[24];
    std::snprintf(address, sizeof address, "0x%llx",
                  static_cast<unsigned long long>(info->dlpi_addr));
    images.push_back(json{{"type", "elf"}, {"code_file", path}, {"image_addr", address}});
    return 0;
}

// Reports one fault and waits for it to leave, once per process: a fault while reporting
// goes straight on to the abort.
void report_fault(std::string_view kind, std::string_view message) {
    Client* c = client.load();
    if (c == nullptr || reporting.exchange(true))
        return;
    // The flush is left out on the sending thread, which would otherwise wait for its own work. An
    // event that capture refuses leaves nothing to wait for.
    if (capture(fault_event(kind, message, c->options.release)) &&
        !c->transport.on_sending_thread())
        c->transport.flush(c->options.flush_limit);
}

void on_assert(std::string_view condition, const moriv::SourceLocation& where) {
    report_fault("assert", "assertion failed: " + std::string(condition) + " at " +
                               where.file_name() + ":" + std::to_string(where.line()) + " in " +
                               where.function_name());
    if (previous_assert != nullptr)
        previous_assert(condition, where);
}

std::string current_exception_text() {
    // Null when terminate was called with no exception in flight, for instance when a thread
    // object is destroyed while still joinable.
    auto current = std::current_exception();
    if (!current)
        return "terminate called without an active exception";
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return std::string("terminate called after an uncaught exception: ") + e.what();
    } catch (...) {
        return "terminate called after an uncaught exception of an unknown type";
    }
}

// A terminate handler must not return, hence the abort at the end. That raises SIGABRT and enters
// on_abort, where `reporting` is already set and no second event is made.
[[noreturn]] void on_terminate() {
    report_fault("terminate", current_exception_text());
    if (previous_terminate != nullptr)
        previous_terminate();
    std::abort();
}

// A plain assert() that fails, or any other abort: reported unless a fault already was (the
// other hooks end in abort too), then the abort goes on as it would have.
void on_abort(int) {
    report_fault("abort", "the program aborted (a failed assert or a call of abort)");
    // The signal is held while this runs; on return it comes again with the old handling.
    ::sigaction(SIGABRT, &previous_abort, nullptr);
    ::raise(SIGABRT);
}

}  // namespace

// The choice is made at the first call and kept, so a later change of the variable has no effect.
// The static string also keeps the returned view valid.
std::string_view configured_address() {
    // MORIV_REPORT_ADDRESS names another endpoint (a test's loopback one, say), but only an
    // https address or plain http on the loopback host; the build's address stays the default.
    static const std::string address = []() -> std::string {
        if (const char* env = std::getenv("MORIV_REPORT_ADDRESS");
            env != nullptr && *env != '\0' && platform::spawn::safe_web_address(env))
            return env;
#ifdef MORIV_CRASH_REPORT_URL
        return MORIV_CRASH_REPORT_URL;
#else
        return {};
#endif
    }();
    return address;
}

std::string release_name() {
    return "moriv-app@" + std::string(moriv::APP_VERSION);
}

bool install(Options options) {
    // A second install is refused until close has run, as it would save our own hooks as the
    // previous ones.
    if (options.address.empty() || client.load() != nullptr)
        return false;
    // libcurl's global set-up is not thread-safe: it happens here, before the sending thread.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    client_owner = std::make_unique<Client>(std::move(options));
    // Published before the hooks are set, because report_fault does nothing while the pointer is
    // null.
    client.store(client_owner.get());
    previous_assert = moriv::detail::set_assert_hook(on_assert);
    previous_terminate = std::set_terminate(on_terminate);

    struct sigaction action {};

    action.sa_handler = on_abort;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGABRT, &action, &previous_abort);
    return true;
}

bool active() {
    return client.load() != nullptr;
}

// Takes things down in the reverse order: first the hooks, then the pointer, and only then the
// client, so that a fault arriving later no longer finds it. Without an installed client it does
// nothing.
void close() {
    if (client_owner == nullptr)
        return;
    moriv::detail::set_assert_hook(previous_assert);
    std::set_terminate(previous_terminate);
    ::sigaction(SIGABRT, &previous_abort, nullptr);
    previous_assert = nullptr;
    previous_terminate = nullptr;
    client.store(nullptr);
    // The transport's destructor gives the queue its flush limit.
    client_owner.reset();
    // Lets a client installed later report a fault again.
    reporting.store(false);
}

json fault_event(std::string_view kind, std::string_view message, std::string_view release) {
    json images = json::array();
    dl_iterate_phdr(add_module, &images);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The message appears twice, as the log entry and as the exception's value, and `kind` names
    // both the exception and its mechanism. The timestamp is in seconds with a fraction: 1500 ms
    // after the epoch is 1.5.
    return json{
        {"event_id", event_id()},
        {"timestamp", std::chrono::duration<double>(now).count()},
        {"platform", "native"},
        {"level", "fatal"},
        {"logger", "moriv"},
        {"release", std::string(release)},
        {"server_name", ""},
        {"logentry", {{"message", std::string(message)}}},
        {"exception",
         {{"values",
           json::array({{{"type", std::string(kind)},
                         {"value", std::string(message)},
                         {"mechanism", {{"type", std::string(kind)}, {"handled", false}}}}})}}},
        {"debug_meta", {{"images", std::move(images)}}},
    };
}

json message_event(std::string_view level, std::string_view message) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return json{
        {"event_id", event_id()}, {"timestamp", std::chrono::duration<double>(now).count()},
        {"platform", "native"},   {"level", std::string(level)},
        {"logger", "moriv"},      {"release", release_name()},
        {"server_name", ""},      {"message", std::string(message)},
    };
}

// True means that the event was queued, not that it arrived; flush is the call that waits.
bool capture(json event) {
    Client* c = client.load();
    if (c == nullptr)
        return false;
    auto kept = system_report::before_send(std::move(event));
    if (!kept)
        return false;
    // With the replace handler, bytes that are not UTF-8 become replacement characters. The
    // default handler would throw, here possibly in the middle of a fault.
    c->transport.post(kept->dump(-1, ' ', false, json::error_handler_t::replace));
    return true;
}

bool flush(std::chrono::milliseconds limit) {
    Client* c = client.load();
    // Without a client there is nothing to wait for, which counts as success.
    return c == nullptr || c->transport.flush(limit);
}

bool send_envelope(std::string envelope, std::function<void(std::optional<std::string>)> done) {
    Client* c = client.load();
    // On false, `done` is dropped without being called, so the caller has to handle that case
    // itself.
    if (c == nullptr)
        return false;
    c->transport.post_envelope(std::move(envelope), std::move(done));
    return true;
}

std::optional<std::string> client_release() {
    Client* c = client.load();
    if (c == nullptr)
        return std::nullopt;
    return c->options.release;
}

}  // namespace moriv::app::crash
