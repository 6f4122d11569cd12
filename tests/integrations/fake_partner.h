#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace korva::test {

// A partner on 127.0.0.1 that records every request and answers a canned status and body, or
// what a responder makes of the request it got; a silent partner (for time-outs) answers
// nothing until it speaks again or goes away, however long the client waits.
class FakePartner
{
public:
    struct Request
    {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string, httplib::detail::ci> headers;
        std::string body;
        std::string header(const std::string &name) const
        {
            auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
    };

    explicit FakePartner(httplib::Server *server = nullptr)
        : own_(server ? nullptr : new httplib::Server), server_(server ? server : own_.get())
    {
        auto handler = [this](const httplib::Request &req, httplib::Response &res) {
            int status;
            std::string body;
            Responder responder;
            Request request{req.method, req.path, {}, req.body};
            for (const auto &[k, v] : req.headers)
                request.headers.emplace(k, v);
            {
                std::unique_lock lock(mutex_);
                requests_.push_back(request);
                spoken_.wait(lock, [this] { return !silent_ || stopping_; });
                status = status_;
                body = body_;
                responder = responder_;
            }
            if (responder)
                std::tie(status, body) = responder(request);
            res.status = status;
            res.set_content(body, contentType_);
        };
        const std::string any = R"(/.*)";
        server_->Get(any, handler);
        server_->Post(any, handler);
        server_->Put(any, handler);
        server_->Delete(any, handler);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~FakePartner()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        spoken_.notify_all();
        server_->stop();
        thread_.join();
    }

    void answer(int status, const std::string &body, const std::string &contentType =
                                                         "application/json")
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = body;
        contentType_ = contentType;
    }
    // Answers every request with what the responder returns for it (status, body), in place of
    // the canned answer; it runs on the server's thread.
    using Responder = std::function<std::pair<int, std::string>(const Request &)>;
    void respond(Responder responder)
    {
        std::lock_guard lock(mutex_);
        responder_ = std::move(responder);
    }
    // Silent: requests are recorded and left without an answer until silent(false).
    void silent(bool on)
    {
        {
            std::lock_guard lock(mutex_);
            silent_ = on;
        }
        spoken_.notify_all();
    }
    std::vector<Request> requests()
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::unique_ptr<httplib::Server> own_;
    httplib::Server *server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Request> requests_;
    int status_ = 200;
    std::string body_ = R"({"status":"OK","message":"ok"})";
    std::string contentType_ = "application/json";
    std::condition_variable spoken_;
    bool silent_ = false;
    bool stopping_ = false;
    Responder responder_;
    int port_ = 0;
};

// A port on 127.0.0.1 that nothing listens on: bound once (never listened on), then released.
inline int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace korva::test
