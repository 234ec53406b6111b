#include "engine/http/HttpExchange.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <linux/tcp.h>
#include <unistd.h>

#include "runtime/core/Convert.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Text.h"

namespace Engine::Internal {
namespace {

constexpr int POLL_MILLISECONDS = 1000;
constexpr const char* HEADERS_TOO_LARGE = "The response headers are too large.";
constexpr const char* OUT_OF_MEMORY = "Memory ran out while the response was read.";

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using Url = Owned<CURLU, curl_url_cleanup>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

std::string PartOf(const Url& url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url.get(), part, &text, 0);
    const Owned<char, curl_free> owned(text);
    return text ? text : "";
}

bool IsLoopback(const Url& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

Url ParseUrl(const std::string& text) {
    Url url(curl_url());
    if (text.find('\0') != std::string::npos || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        throw HttpRequestException("The address is not valid.");
    }
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && IsLoopback(url))) {
        throw HttpRequestException("Only HTTPS may leave this machine.");
    }
    return url;
}

HeaderList MakeHeaders(const HttpRequest& request) {
    HeaderList list;
    const auto add = [&list](const std::string& line) {
        // A stored value with a line break in it could otherwise smuggle in headers of its own.
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            throw HttpRequestException("A header holds a control character.");
        }
        list.reset(curl_slist_append(list.release(), line.c_str()));
    };

    // A name without a value keeps curl from sending its own.
    add("Expect:");
    const bool hasBody = request.method == HttpMethod::Put && !request.body.empty();
    add(hasBody ? "Content-Type: text/plain; charset=utf-8" : "Content-Type:");
    for (const HttpHeader& header : request.headers) add(header.name + ": " + header.value);
    return list;
}

/// The response as it arrives, and why it was refused.
struct Receiver {
    HttpResponse response;
    size_t headerBytes = 0;
    bool hasAllHeaders = false;
    const char* refusal = nullptr;
    /// What the connections had brought, counted as they close; none where the system would not say.
    std::optional<uint64_t> receivedBytes;

    /// Returning less than it was given makes curl break the exchange off.
    size_t Refuse(const char* reason) {
        refusal = reason;
        return 0;
    }
};

/// Keeps an exception from unwinding through the library's frames: a lack of memory refuses the rest.
template <size_t (*Receive)(std::string_view, Receiver&)>
size_t Catching(char* data, size_t, size_t length, void* target) {
    auto& receiver = *static_cast<Receiver*>(target);
    try {
        return Receive({data, length}, receiver);
    } catch (const std::bad_alloc&) {
        return receiver.Refuse(OUT_OF_MEMORY);
    }
}

size_t ReceiveBody(std::string_view data, Receiver& receiver) {
    std::string& body = receiver.response.body;
    if (body.size() + data.size() > HttpResponse::MAX_BODY_BYTES) {
        return receiver.Refuse("The response body is too large.");
    }
    body.append(data);
    return data.size();
}

size_t ReceiveHeader(std::string_view line, Receiver& receiver) {
    auto& headers = receiver.response.headers;
    if (line.starts_with("HTTP/")) {
        // What came before belonged to an interim response.
        headers.clear();
        receiver.headerBytes = 0;
        receiver.hasAllHeaders = false;
    } else if (Text::Trim(line).empty()) {
        receiver.hasAllHeaders = true;
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.push_back({std::string(line.substr(0, colon)), std::string(Text::Trim(line.substr(colon + 1)))});
    }
    receiver.headerBytes += line.size();
    if (receiver.headerBytes > HttpResponse::MAX_HEADER_BYTES) return receiver.Refuse(HEADERS_TOO_LARGE);
    return line.size();
}

int CloseSocket(void* target, curl_socket_t socket) {
    tcp_info info{};
    socklen_t size = sizeof(info);
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
        size >= offsetof(tcp_info, tcpi_bytes_received) + sizeof(info.tcpi_bytes_received)) {
        std::optional<uint64_t>& received = static_cast<Receiver*>(target)->receivedBytes;
        received = received.value_or(0) + info.tcpi_bytes_received;
    }
    return close(socket);
}

/// The library answers a header line beyond its own bound as it answers a lack of memory. Only such a line brings that
/// much more than the lines that reached us; where the system keeps no count, either may be the cause.
const char* WhyHeadersFailed(const Receiver& receiver) {
    if (!receiver.receivedBytes) return "The response headers are too large, or memory ran out.";
    return *receiver.receivedBytes >= receiver.headerBytes + CURL_MAX_HTTP_HEADER ? HEADERS_TOO_LARGE : OUT_OF_MEMORY;
}

template <class Value>
void Set(CURL* transfer, CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(transfer, option, value);
    if (code != CURLE_OK) throw HttpRequestException(curl_easy_strerror(code));
}

void SetBody(CURL* transfer, const std::string& body) {
    Set(transfer, CURLOPT_CUSTOMREQUEST, "PUT");
    Set(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(transfer, CURLOPT_POSTFIELDS, body.data());
}

void SetTrust(CURL* transfer, std::string certificates) {
    curl_blob blob{.data = certificates.data(), .len = certificates.size(), .flags = CURL_BLOB_COPY};
    Set(transfer, CURLOPT_CAINFO_BLOB, &blob);
    Set(transfer, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

/// Goes through the multi interface only because that one can be woken from another thread.
CURLcode Run(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    const ScopeExit remove([&] { curl_multi_remove_handle(multi.get(), transfer); });
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK) {
        if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace

HttpResponse HttpExchange::Perform(const std::stop_token& stop) const {
    [[maybe_unused]] static const CURLcode INITIALIZED = curl_global_init(CURL_GLOBAL_DEFAULT);

    const Url url = ParseUrl(request.url);
    const HeaderList headers = MakeHeaders(request);
    Receiver receiver;

    const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
    CURL* transfer = handle.get();
    Set(transfer, CURLOPT_CURLU, url.get());
    Set(transfer, CURLOPT_HTTPHEADER, headers.get());
    Set(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, Saturate<long>(timeoutSeconds * 1000)));
    Set(transfer, CURLOPT_NOSIGNAL, 1L);
    Set(transfer, CURLOPT_WRITEFUNCTION, Catching<ReceiveBody>);
    Set(transfer, CURLOPT_WRITEDATA, &receiver);
    Set(transfer, CURLOPT_HEADERFUNCTION, Catching<ReceiveHeader>);
    Set(transfer, CURLOPT_HEADERDATA, &receiver);
    Set(transfer, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
    Set(transfer, CURLOPT_CLOSESOCKETDATA, &receiver);
    if (request.method == HttpMethod::Put) SetBody(transfer, request.body);
    if (!trustedCertificates.empty()) SetTrust(transfer, trustedCertificates);
    // A proxy named by the environment would carry plain text off this machine.
    if (IsLoopback(url)) Set(transfer, CURLOPT_PROXY, "");

    const CURLcode result = Run(transfer, stop);
    if (result == CURLE_OPERATION_TIMEDOUT) throw HttpTimeoutException("The request timed out.");
    if (receiver.refusal) throw HttpRequestException(receiver.refusal);
    if (result == CURLE_OUT_OF_MEMORY) {
        throw HttpRequestException(receiver.hasAllHeaders ? OUT_OF_MEMORY : WhyHeadersFailed(receiver));
    }
    if (result != CURLE_OK) throw HttpRequestException(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    receiver.response.status = static_cast<int>(status);
    return std::move(receiver.response);
}

}  // namespace Engine::Internal
