/*
 * Turns a dialog request into a D-Bus call to the desktop portal and the portal's answer into one
 * PortalReply. The UI thread builds a Job and queues it on a private GLib context; the thread
 * started by connect runs start_request there, subscribes, sends the call, and later gets
 * on_response or on_call_done. Either one ends the open request and puts the reply into a
 * mutex-guarded slot, then calls wake so that the UI thread can collect it with take_reply. The
 * destructor queues shut_down on the same context and joins the thread before it releases the GLib
 * objects.
 */
#include "platform/file_dialogs_portal.h"

#include <cstdlib>
#include <mutex>
#include <thread>

#include <gio/gio.h>

#include "moriv/base/log.h"

namespace moriv::app::file_dialogs {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::platform::file_dialogs";
constexpr const char* PORTAL_NAME = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* CHOOSER = "org.freedesktop.portal.FileChooser";
constexpr const char* REQUEST = "org.freedesktop.portal.Request";

// GLib's type macros are C casts; the same types spelled without them.
const GVariantType* type_of(const char* text) {
    return reinterpret_cast<const GVariantType*>(text);
}

// Owns the GError a GLib call may set through &err.error and frees it on scope exit. Use one per
// call: GLib expects the pointer to be null when the call starts.
struct ErrorText {
    GError* error = nullptr;

    ~ErrorText() {
        if (error != nullptr)
            g_error_free(error);
    }

    // Falls back to fixed text when no error was set, so a failed reply always has a reason to
    // log.
    std::string text() const { return error != nullptr ? error->message : "unknown error"; }
};

// A filter as the portal takes it, (sa(us)): its name and one glob per extension, in lower
// and upper case (the desktop's globs are case-sensitive and records come as both).
GVariant* filter_value(const FileFilter& filter) {
    GVariantBuilder patterns;
    g_variant_builder_init(&patterns, type_of("a(us)"));
    for (const std::string& ext : filter.extensions) {
        std::string lower = "*." + ext;
        std::string upper = lower;
        // Only ASCII letters change, so the bytes of a multi-byte UTF-8 character stay intact.
        for (char& c : upper)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        g_variant_builder_add(&patterns, "(us)", 0U, lower.c_str());
        // An extension without lower-case ASCII letters, such as "001", yields one glob instead of
        // the same glob twice; "edf" yields *.edf and *.EDF.
        if (upper != lower)
            g_variant_builder_add(&patterns, "(us)", 0U, upper.c_str());
    }
    // A GVariant string must be valid UTF-8, so a name that is not gets a plain label while its
    // globs are still sent.
    const std::string name =
        g_utf8_validate(filter.name.c_str(), -1, nullptr) != 0 ? filter.name : std::string("*");
    // The result is floating: the builder that takes it becomes its owner, so callers don't unref
    // it.
    return g_variant_new("(s@a(us))", name.c_str(), g_variant_builder_end(&patterns));
}

// The request's options, a{sv} (floating).
GVariant* options_of(const DialogRequest& request, std::string_view token) {
    GVariantBuilder b;
    g_variant_builder_init(&b, type_of("a{sv}"));
    const std::string handle(token);
    g_variant_builder_add(&b, "{sv}", "handle_token", g_variant_new_string(handle.c_str()));
    g_variant_builder_add(&b, "{sv}", "modal", g_variant_new_boolean(TRUE));
    // A proposed name that is not valid UTF-8 is left out, and the dialog opens without one.
    if (request.kind == DialogKind::Save && !request.suggested_name.empty() &&
        g_utf8_validate(request.suggested_name.c_str(), -1, nullptr) != 0) {
        g_variant_builder_add(&b, "{sv}", "current_name",
                              g_variant_new_string(request.suggested_name.c_str()));
    }
    if (request.start_folder && !request.start_folder->empty()) {
        // A file name is bytes, not text: the portal takes the folder as NUL-ended bytes.
        g_variant_builder_add(&b, "{sv}", "current_folder",
                              g_variant_new_bytestring(request.start_folder->c_str()));
    }
    if (!request.filters.empty()) {
        GVariantBuilder filters;
        g_variant_builder_init(&filters, type_of("a(sa(us))"));
        for (const FileFilter& f : request.filters)
            g_variant_builder_add_value(&filters, filter_value(f));
        g_variant_builder_add(&b, "{sv}", "filters", g_variant_builder_end(&filters));
        // Built a second time because the list above has already taken ownership of its own copy;
        // the two values are equal.
        g_variant_builder_add(&b, "{sv}", "current_filter", filter_value(request.filters.front()));
    }
    return g_variant_builder_end(&b);
}

// Only code 0 can lead to Chosen; other codes become Cancelled without looking at results. The
// caller keeps its reference to results, which may be null.
PortalReply reply_from(std::uint64_t ticket, std::uint32_t code, GVariant* results) {
    PortalReply reply;
    reply.ticket = ticket;
    if (code != 0) {
        reply.outcome = PortalOutcome::Cancelled;
        return reply;
    }
    const gchar** uris = nullptr;
    // The ^a&s format allocates the array but borrows its strings from results, so the array alone
    // is freed, with g_free, and results must outlive its use.
    if (results == nullptr || g_variant_lookup(results, "uris", "^a&s", &uris) == 0 ||
        uris == nullptr || uris[0] == nullptr) {
        g_free(static_cast<gpointer>(uris));
        // An answer of yes without a file chooses nothing.
        reply.outcome = PortalOutcome::Cancelled;
        return reply;
    }
    ErrorText err;
    // Only the first URI is used. Percent escapes are decoded (%20 becomes a space) and a scheme
    // other than file gives null, which ends as Failed. The returned string is a separate
    // allocation, so the array can go right after.
    gchar* file = g_filename_from_uri(uris[0], nullptr, &err.error);
    g_free(static_cast<gpointer>(uris));
    if (file == nullptr) {
        reply.outcome = PortalOutcome::Failed;
        reply.error = "the chosen file is not a local file: " + err.text();
        return reply;
    }
    reply.outcome = PortalOutcome::Chosen;
    reply.path = std::filesystem::path(file);
    g_free(file);
    return reply;
}

}  // namespace

// Everything below the mutex belongs to the client's thread, which alone runs callbacks.
struct PortalClient::State {
    GDBusConnection* bus = nullptr;
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GCancellable* cancellable = nullptr;
    // Called on the client's thread, so it must be callable from a thread other than the UI's.
    std::function<void()> wake;
    std::thread thread;

    std::mutex mutex;
    std::optional<PortalReply> reply;  // guarded by mutex

    // The request whose Response is awaited. The handle is the object path subscribed to, and a
    // subscription of 0 means there is none.
    struct Open {
        std::uint64_t ticket = 0;
        std::string handle;
        guint subscription = 0;
    };

    // Empty while no answer is awaited; callbacks test it before they touch the ticket or the
    // handle.
    std::optional<Open> open;
};

namespace {

using State = PortalClient::State;

// The slot is filled before wake runs, and the lock is released first, so a wake that leads
// straight to take_reply does not deadlock. The slot holds one reply: a newer one replaces one not
// yet taken.
void post(State& s, PortalReply reply) {
    {
        std::lock_guard lock(s.mutex);
        s.reply = std::move(reply);
    }
    if (s.wake)
        s.wake();
}

// Does nothing when no request is open. It drops the subscription only; telling the portal to
// close the dialog is done in shut_down.
void end_open(State& s) {
    if (s.open && s.open->subscription != 0)
        g_dbus_connection_signal_unsubscribe(s.bus, s.open->subscription);
    s.open.reset();
}

void on_response(GDBusConnection*,
                 const gchar*,
                 const gchar* path,
                 const gchar*,
                 const gchar*,
                 GVariant* parameters,
                 gpointer data) {
    State& s = *static_cast<State*>(data);
    if (!s.open || s.open->handle != path)
        return;
    // A signal of another shape leaves code at 2 and results null, which reply_from reports as
    // Cancelled.
    guint32 code = 2;
    GVariant* results = nullptr;
    if (g_variant_is_of_type(parameters, type_of("(ua{sv})")) != 0)
        g_variant_get(parameters, "(u@a{sv})", &code, &results);
    // Built before end_open, which destroys the ticket held in s.open.
    PortalReply reply = reply_from(s.open->ticket, code, results);
    if (results != nullptr)
        g_variant_unref(results);
    end_open(s);
    post(s, std::move(reply));
}

guint subscribe(State& s, const std::string& handle) {
    return g_dbus_connection_signal_subscribe(s.bus, PORTAL_NAME, REQUEST, "Response",
                                              handle.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                              on_response, &s, nullptr);
}

// Runs when the method call itself returns, which may be before or after the Response signal.
// Success posts nothing, because the user's answer comes through on_response.
void on_call_done(GObject*, GAsyncResult* result, gpointer data) {
    State& s = *static_cast<State*>(data);
    ErrorText err;
    GVariant* ret = g_dbus_connection_call_finish(s.bus, result, &err.error);
    if (ret == nullptr) {
        // shut_down cancelled the call, so nobody is waiting for a reply.
        if (err.error != nullptr && g_error_matches(err.error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
            return;
        // The Response has already ended the request and posted its reply.
        if (!s.open)
            return;
        const std::uint64_t ticket = s.open->ticket;
        end_open(s);
        post(s, PortalReply{ticket, PortalOutcome::Failed, std::nullopt, err.text()});
        return;
    }
    // A portal older than handle tokens answers on a path of its own choosing.
    if (s.open && g_variant_is_of_type(ret, type_of("(o)")) != 0) {
        const gchar* handle = nullptr;
        g_variant_get(ret, "(&o)", &handle);
        // The handle is borrowed from ret, so it is copied into s.open before ret is released.
        // When the portal kept the predicted path, the existing subscription stays.
        if (handle != nullptr && s.open->handle != handle) {
            g_dbus_connection_signal_unsubscribe(s.bus, s.open->subscription);
            s.open->handle = handle;
            s.open->subscription = subscribe(s, s.open->handle);
        }
    }
    g_variant_unref(ret);
}

// Carries copies of the caller's data to the client's thread. The state is not owned; it outlives
// the job because the destructor joins the thread and drops the context first.
struct Job {
    State* state = nullptr;
    std::uint64_t ticket = 0;
    DialogRequest request;
    std::string parent;
    std::string token;
    std::string handle;
};

// Runs on the client's thread, which makes GLib deliver the signal and the call's reply there too.
// One request is tracked at a time, so a previous one is dropped before the new one is recorded.
gboolean start_request(gpointer data) {
    Job& job = *static_cast<Job*>(data);
    State& s = *job.state;
    end_open(s);
    // Subscribed before the call goes out: the answer may come before the call's reply.
    s.open = State::Open{job.ticket, job.handle, 0};
    s.open->subscription = subscribe(s, job.handle);
    const std::string title = g_utf8_validate(job.request.title.c_str(), -1, nullptr) != 0
                                  ? job.request.title
                                  : std::string();
    GVariant* args = g_variant_new("(ss@a{sv})", job.parent.c_str(), title.c_str(),
                                   options_of(job.request, job.token));
    const char* method = job.request.kind == DialogKind::Save ? "SaveFile" : "OpenFile";
    // The call's reply comes when the dialog is up, not when it closes; no time limit, since
    // the portal's first start may take a while.
    g_dbus_connection_call(s.bus, PORTAL_NAME, PORTAL_PATH, CHOOSER, method, args, nullptr,
                           G_DBUS_CALL_FLAGS_NONE, G_MAXINT, s.cancellable, on_call_done, &s);
    return G_SOURCE_REMOVE;
}

// GLib calls this when the queued source is destroyed, whether or not start_request ran.
void delete_job(gpointer data) {
    delete static_cast<Job*>(data);
}

// On the client's thread: closes a dialog still open (so it does not outlive the program),
// then ends the loop.
gboolean shut_down(gpointer data) {
    State& s = *static_cast<State*>(data);
    // Cancels a call still in flight first; the Close below passes no cancellable, so it still
    // goes out, and waits at most 1000 ms for its reply.
    g_cancellable_cancel(s.cancellable);
    if (s.open) {
        GVariant* r = g_dbus_connection_call_sync(s.bus, PORTAL_NAME, s.open->handle.c_str(),
                                                  REQUEST, "Close", nullptr, nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
        if (r != nullptr)
            g_variant_unref(r);
        end_open(s);
    }
    g_main_loop_quit(s.loop);
    return G_SOURCE_REMOVE;
}

}  // namespace

// For example, ":1.42" with token "moriv7" gives a path ending in /request/1_42/moriv7. It must
// match the path the portal derives, or the early subscription would hear nothing.
std::string request_path(std::string_view unique_name, std::string_view token) {
    std::string sender;
    for (char c : unique_name) {
        if (c == ':')
            continue;
        sender += c == '.' ? '_' : c;
    }
    return std::string(PORTAL_PATH) + "/request/" + sender + "/" + std::string(token);
}

std::string options_text(const DialogRequest& request, std::string_view token) {
    // Sinking the floating value gives this function a real reference, which it releases below.
    GVariant* v = g_variant_ref_sink(options_of(request, token));
    gchar* text = g_variant_print(v, FALSE);
    std::string out = text;
    g_free(text);
    g_variant_unref(v);
    return out;
}

PortalReply reply_of(std::uint64_t ticket, std::uint32_t code, std::string_view results_text) {
    // The parser is given no end limit and reads up to a NUL, which a string_view need not have.
    const std::string text(results_text);
    ErrorText err;
    GVariant* results =
        g_variant_parse(type_of("a{sv}"), text.c_str(), nullptr, nullptr, &err.error);
    if (results == nullptr)
        return PortalReply{ticket, PortalOutcome::Failed, std::nullopt, err.text()};
    g_variant_ref_sink(results);
    PortalReply reply = reply_from(ticket, code, results);
    g_variant_unref(results);
    return reply;
}

PortalClient::PortalClient(std::shared_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<PortalClient> PortalClient::connect(std::function<void()> wake) {
    // Only a bus the session names: GLib would otherwise try to start one of its own.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || address[0] == '\0') {
        moriv::log::info(LOG_TARGET, "no session bus; the program's own file dialog is used");
        return nullptr;
    }
    ErrorText err;
    // The message-bus flag makes GLib register with the bus, which is what gives the connection
    // its unique name.
    const auto flags =
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    GDBusConnection* bus =
        g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, &err.error);
    if (bus == nullptr) {
        moriv::log::warn(LOG_TARGET, "the session bus could not be reached (" + err.text() +
                                         "); the program's own file dialog is used");
        return nullptr;
    }
    auto state = std::make_shared<State>();
    state->bus = bus;
    state->context = g_main_context_new();
    state->loop = g_main_loop_new(state->context, FALSE);
    state->cancellable = g_cancellable_new();
    state->wake = std::move(wake);
    // The thread takes a raw pointer because the shared_ptr is moved into the client below; the
    // State object itself does not move.
    State* s = state.get();
    state->thread = std::thread([s]() {
        // GLib delivers signals and asynchronous replies to the context that is the thread's
        // default when the subscription or call is made. Without this push they would go to the
        // global context, which this loop does not run.
        g_main_context_push_thread_default(s->context);
        g_main_loop_run(s->loop);
        g_main_context_pop_thread_default(s->context);
    });
    return std::make_unique<PortalClient>(std::move(state));
}

PortalClient::~PortalClient() {
    State& s = *state_;
    // Queued at the same default priority as requests, so requests queued earlier are started
    // first and the last one can still be closed.
    g_main_context_invoke(s.context, shut_down, &s);
    if (s.thread.joinable())
        s.thread.join();
    // Released only after the join, since the thread uses these objects until its loop ends.
    g_object_unref(s.cancellable);
    g_object_unref(s.bus);
    g_main_loop_unref(s.loop);
    g_main_context_unref(s.context);
}

void PortalClient::request(std::uint64_t ticket,
                           const DialogRequest& request,
                           const std::string& parent) {
    State& s = *state_;
    // The token comes from the ticket, 7 giving "moriv7", so distinct tickets get distinct request
    // paths.
    auto* job = new Job{&s, ticket, request, parent, "moriv" + std::to_string(ticket), {}};
    moriv::log::debug(LOG_TARGET, "portal request " + options_text(request, job->token));
    const gchar* unique = g_dbus_connection_get_unique_name(s.bus);
    job->handle = request_path(unique != nullptr ? unique : "", job->token);
    // From here the job belongs to the context and may already be deleted, so it must not be
    // touched again.
    g_main_context_invoke_full(s.context, G_PRIORITY_DEFAULT, start_request, job, delete_job);
}

std::optional<PortalReply> PortalClient::take_reply() {
    std::lock_guard lock(state_->mutex);
    std::optional<PortalReply> out = std::move(state_->reply);
    // A moved-from optional still holds a value; without the reset the next call would return an
    // emptied reply instead of none.
    state_->reply.reset();
    return out;
}

}  // namespace moriv::app::file_dialogs
