#include <future>
#include <mutex>
#include <thread>

#include <gio/gio.h>
#include <pthread.h>

#include "moriv/engine/network.h"

namespace moriv::engine::network {

namespace {

// The process-wide network monitor of GIO delivers its change notices to the thread-default
// main context of the thread that first asked for it. That is this context, pushed by every
// probe and drained before reading, so that the monitor's values are current. Created once and
// kept for the process's life, as the monitor is.
std::mutex monitor_mutex;
GMainContext* monitor_context = nullptr;  // guarded by monitor_mutex

// GIO's name of the extension the monitor was made from, or "unknown".
std::string backend_name(GNetworkMonitor* monitor) {
    GIOExtensionPoint* point = g_io_extension_point_lookup(G_NETWORK_MONITOR_EXTENSION_POINT_NAME);
    if (point == nullptr)
        return "unknown";
    const GType type = G_OBJECT_TYPE(monitor);
    for (GList* l = g_io_extension_point_get_extensions(point); l != nullptr; l = l->next) {
        auto* extension = static_cast<GIOExtension*>(l->data);
        if (g_io_extension_get_type(extension) == type)
            return g_io_extension_get_name(extension);
    }
    return "unknown";
}

}  // namespace

Result<std::uint8_t, std::string> from_monitor(const MonitorReport& report) {
    if (report.backend != "networkmanager" && report.backend != "portal")
        return fail("the network monitor (" + report.backend + ") does not know connection costs");
    if (!report.network_available)
        return fail(std::string("no network connection"));
    return report.network_metered ? METERED : NOT_METERED;
}

Result<std::uint8_t, std::string> unmetered() {
    MonitorReport report;
    {
        std::lock_guard lock(monitor_mutex);
        if (monitor_context == nullptr)
            monitor_context = g_main_context_new();
        g_main_context_push_thread_default(monitor_context);
        GNetworkMonitor* monitor = g_network_monitor_get_default();  // owned by GIO
        while (g_main_context_iteration(monitor_context, FALSE)) {
        }
        report.backend = backend_name(monitor);
        report.network_available = g_network_monitor_get_network_available(monitor) != FALSE;
        report.network_metered = g_network_monitor_get_network_metered(monitor) != FALSE;
        g_main_context_pop_thread_default(monitor_context);
    }
    return from_monitor(report);
}

std::uint8_t metered_from_cost(int network_cost_type, bool roaming, bool over_data_limit) {
    if (network_cost_type == 2 || network_cost_type == 3)
        return METERED;
    if (roaming || over_data_limit)
        return METERED;
    return NOT_METERED;
}

std::uint8_t metered_probe(std::chrono::nanoseconds limit,
                           std::function<Result<std::uint8_t, std::string>()> query) {
    auto promise = std::make_shared<std::promise<std::uint8_t>>();
    auto answer = promise->get_future();
    try {
        // Detached on purpose: a system query that hangs must not hold the caller, and its
        // late answer goes into a promise nobody waits for any more.
        std::thread([promise, query = std::move(query)] {
            pthread_setname_np(pthread_self(), "metered probe");
            std::uint8_t byte = UNDETERMINED;
            try {
                auto r = query();
                byte = r ? *r : UNDETERMINED;
            } catch (...) {
                byte = UNDETERMINED;
            }
            promise->set_value(byte);
        }).detach();
    } catch (const std::system_error&) {
        return UNDETERMINED;
    }
    if (answer.wait_for(limit) != std::future_status::ready)
        return UNDETERMINED;
    return answer.get();
}

}  // namespace moriv::engine::network
