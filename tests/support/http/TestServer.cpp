/*
 * Answers HTTP or HTTPS requests on the loopback address with whatever the test's handler returns.
 * A listener thread runs from the constructor until the state is destroyed. A request is recorded,
 * passed to the handler, held back by the reply's delay and then by its gate, and written out at
 * last. The server's threads share one `State`, whose mutex guards the recorded requests, and one
 * stop source ends both kinds of wait at shutdown.
 */
#include "support/http/TestServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/core/Patience.h"

namespace {

constexpr const char* HOST = "127.0.0.1";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertificateHandle = std::unique_ptr<X509, decltype(&X509_free)>;

// Subject and issuer are the same name and the key signs itself, so a client can verify the
// certificate only by trusting this very one.
CertificateHandle SignOwnCertificate(EVP_PKEY* key) {
    constexpr long DAY = 24 * 60 * 60;
    CertificateHandle owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a day ago until a day ahead, so a small difference between clocks does not
    // matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate), DAY);
    X509_set_pubkey(certificate, key);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    X509_set_issuer_name(certificate, name);

    // A client that connects to an IP address looks for it among the alternative names of type IP;
    // the common name alone would not do.
    X509_EXTENSION* address =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, (std::string("IP:") + HOST).c_str());
    X509_add_ext(certificate, address, -1);
    // `X509_add_ext` stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(address);

    // Signed last, because the signature covers all that was set above.
    X509_sign(certificate, key, EVP_sha256());
    return owned;
}

void Write(const TestServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.dropConnection) {
        // Announces one byte more than the body has, and the provider gives up at its first call:
        // for a body of 10 bytes the client is promised 11 and sees the connection close early.
        // The extra byte also keeps the length above zero for an empty body, as httplib takes no
        // provider for a length of zero.
        response.set_content_provider(reply.body.size() + 1, "text/plain",
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
        response.body = reply.body;
    }
}

}  // namespace

// Members are initialized in the order of their declaration: the key, the certificate that it
// signs, then the server that uses both. The listener stands last so that it is destroyed first,
// and joined while all that its thread uses still exists.
struct TestServer::State {
    explicit State(Scheme scheme)
        : isSecure(scheme == Scheme::Https),
          server(isSecure ? std::make_unique<httplib::SSLServer>(certificate.get(), key.get())
                          : std::make_unique<httplib::Server>()) {}

    Handler handler;
    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    CertificateHandle certificate = SignOwnCertificate(key.get());
    bool isSecure;
    std::unique_ptr<httplib::Server> server;
    int port = 0;

    std::mutex mutex;
    std::condition_variable_any delay;
    std::stop_source stop;
    std::vector<Request> requests;
    std::jthread listener;

    Reply Answer(const httplib::Request& received) {
        Request request{.method = received.method, .target = received.target, .body = received.body};
        for (const auto& [name, value] : received.headers) request.headers.push_back({name, value});

        {
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
        }
        // Not under the lock: as on a real server, requests that come together meet in the handler, which orders them.
        const Reply reply = handler(request);
        {
            std::unique_lock lock(mutex);
            // The condition never holds, so only the delay's end or a stop request ends the wait.
            // The lock is released meanwhile, so other requests go on.
            delay.wait_for(lock, stop.get_token(), reply.delay, [] { return false; });
        }
        if (reply.gate) reply.gate->Pass(stop.get_token());
        return reply;
    }
};

void TestServer::Gate::Open() {
    const std::scoped_lock lock(_mutex);
    _isOpen = true;
    _opened.notify_all();
}

void TestServer::Gate::Pass(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // Returns at once if the gate is already open. The outcome is ignored, since the reply goes
    // out in any case.
    _opened.wait_for(lock, stop, PATIENCE, [this] { return _isOpen; });
}

std::optional<std::string> TestServer::Request::Header(std::string_view name) const {
    // Borrows the lookup of the engine's response, so that header names match by the same rules
    // here as there.
    return Engine::HttpResponse{.headers = headers}.Header(name);
}

TestServer::TestServer(Handler handler, Scheme scheme) : _state(std::make_unique<State>(scheme)) {
    State& state = *_state;
    state.handler = std::move(handler);
    // Capturing a reference works because the state lives on the heap and stays in place until the
    // threads have ended.
    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        Write(state.Answer(request), response);
    };
    state.server->Get(".*", serve).Put(".*", serve);

    // Bound before the thread starts, so the port is known by the time `Url` can be called.
    state.port = state.server->bind_to_any_port(HOST);
    if (state.port < 0) throw IOException("The test server found no free port.");
    state.listener = std::jthread([&state] { state.server->listen_after_bind(); });
    // A server that is not yet running cannot be stopped.
    while (!state.server->is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // Comes first, to release replies that wait on a delay or a gate. The listener is joined when
    // the state is destroyed, and would otherwise have to sit those waits out.
    _state->stop.request_stop();
    _state->server->stop();
}

std::string TestServer::Url() const {
    return std::string(_state->isSecure ? "https://" : "http://") + HOST + ":" + std::to_string(_state->port);
}

std::string TestServer::Certificate() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(output.get(), _state->certificate.get());
    char* text = nullptr;
    // `text` points into the memory of `output`, so the returned string copies it before the BIO
    // is freed.
    const long length = BIO_get_mem_data(output.get(), &text);
    return {text, static_cast<size_t>(length)};
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}
