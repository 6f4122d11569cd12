#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korva::test {

// The rural-property monitoring service on 127.0.0.1: each path answers what the test set for it
// (404 otherwise), and every request is recorded with its headers and, for a form, its parts in
// the order they came.
class FakeMonitoring
{
public:
    struct Part
    {
        std::string name, filename, contentType, content;
    };
    struct Request
    {
        std::string method, path, body;
        std::multimap<std::string, std::string, httplib::detail::ci> headers;
        std::vector<Part> parts;
        size_t count(const std::string &header) const { return headers.count(header); }
        std::string header(const std::string &name) const
        {
            auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
    };
    struct Answer
    {
        int status = 200;
        std::string body;
        bool silent = false; // never answered (time-outs): the request waits until the end
    };

    FakeMonitoring()
    {
        auto withBody = [this](const httplib::Request &req, httplib::Response &res,
                               const httplib::ContentReader &reader) {
            Request r{req.method, req.path, {}, {}, {}};
            for (const auto &[k, v] : req.headers)
                r.headers.emplace(k, v);
            if (req.is_multipart_form_data()) {
                reader(
                    [&](const httplib::MultipartFormData &file) {
                        r.parts.push_back({file.name, file.filename, file.content_type, {}});
                        return true;
                    },
                    [&](const char *data, size_t length) {
                        r.parts.back().content.append(data, length);
                        return true;
                    });
            } else {
                reader([&](const char *data, size_t length) {
                    r.body.append(data, length);
                    return true;
                });
            }
            respond(std::move(r), res);
        };
        auto withoutBody = [this](const httplib::Request &req, httplib::Response &res) {
            Request r{req.method, req.path, {}, {}, {}};
            for (const auto &[k, v] : req.headers)
                r.headers.emplace(k, v);
            respond(std::move(r), res);
        };
        const std::string any = R"(/.*)";
        server_.Get(any, withoutBody);
        server_.Post(any, withBody);
        server_.Put(any, withBody);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~FakeMonitoring()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        spoken_.notify_all();
        server_.stop();
        thread_.join();
    }

    void answer(const std::string &path, const std::string &body, int status = 200)
    {
        {
            std::lock_guard lock(mutex_);
            answers_[path] = {status, body, false};
        }
        spoken_.notify_all();
    }
    // Requests to the path are recorded and never answered, however long the client waits,
    // until another answer is set for it or the service goes away.
    void silent(const std::string &path)
    {
        std::lock_guard lock(mutex_);
        answers_[path] = {200, {}, true};
    }
    std::vector<Request> requests()
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void reset()
    {
        {
            std::lock_guard lock(mutex_);
            answers_.clear();
            requests_.clear();
        }
        spoken_.notify_all();
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void respond(Request r, httplib::Response &res)
    {
        Answer answer{404, R"({"status":"error","message":"no route"})"};
        {
            std::unique_lock lock(mutex_);
            const std::string path = r.path;
            requests_.push_back(std::move(r));
            auto silent = [&] {
                auto it = answers_.find(path);
                return it != answers_.end() && it->second.silent;
            };
            spoken_.wait(lock, [&] { return stopping_ || !silent(); });
            auto it = answers_.find(path);
            if (it != answers_.end())
                answer = it->second;
        }
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    }

    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::condition_variable spoken_;
    bool stopping_ = false;
    std::vector<Request> requests_;
    int port_ = 0;
};

} // namespace korva::test
