/*
 * Adds to a curl handle the proxy settings libcurl does not take from the environment by itself:
 * the upper-case HTTP_PROXY for http URLs, and a bypass list that keeps loopback addresses direct.
 */
#include "moriv/http/proxy.h"

#include <cstdlib>
#include <string>

#include <curl/curl.h>

namespace moriv::http {
namespace {

const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

void apply_proxy_environment(void* curl_handle, std::string_view url) {
    CURL* handle = static_cast<CURL*>(curl_handle);
    if (env("http_proxy") == nullptr && env("HTTP_PROXY") != nullptr && url.starts_with("http:"))
        curl_easy_setopt(handle, CURLOPT_PROXY, env("HTTP_PROXY"));
    // libcurl keeps its own copy of the text.
    std::string no_proxy = "localhost,127.0.0.1,::1";
    // Setting CURLOPT_NOPROXY overrides the variable inside libcurl, so its entries are joined in
    // here.
    if (const char* more = env("no_proxy") != nullptr ? env("no_proxy") : env("NO_PROXY"))
        no_proxy = std::string(more) + "," + no_proxy;
    curl_easy_setopt(handle, CURLOPT_NOPROXY, no_proxy.c_str());
}

}  // namespace moriv::http
