/*
 * Serves the desktop page on the local machine and carries state to it and inputs from it. An
 * accepted connection reads HTTP requests, checks the token before anything else and answers with
 * a file or hands its socket over to a WebSocket. Inputs go from the socket into the queue that
 * the desktop's thread reads; published states go the other way, posted to the server's thread.
 * That one thread runs all handlers, so the last state and the set of open pages need no lock.
 * Handlers hold shared pointers to their objects, which keeps these alive while an operation is
 * pending.
 */
#include "DesktopServer.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include "AccessToken.h"
#include "ResourceChain.h"

namespace kiv::browser {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// The page's own files, by the name the page asks for; nothing else of the
// program folder is served.
struct PageFile {
  // The request path is compared with `path` as a whole, and `file` is looked up in the page
  // folder.
  std::string_view path;
  std::string_view file;
  std::string_view type;
};
constexpr PageFile pageFiles[] = {
    {"/", "index.html", "text/html; charset=utf-8"},
    {"/desktop.js", "desktop.js", "text/javascript; charset=utf-8"},
    {"/desktop.css", "desktop.css", "text/css; charset=utf-8"},
};

// False when the file cannot be opened; `text` is then left as it was.
bool readWhole(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

// A file of the output folder by its bare name: no folder, no hidden file.
bool plainFileName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string percentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "a%20b" becomes "a b": the two digits after the sign give 32, and `i` skips them. A '%' with
    // fewer than two characters after it is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      int value = 0;
      if (std::sscanf(std::string(text.substr(i + 1, 2)).c_str(), "%2x", &value) == 1) {
        out += static_cast<char>(value);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Translates a JSON message of the page into an input; none for anything malformed or of an
// unknown type. The third argument of parse turns off exceptions, so bad JSON gives a value that
// is not an object.
std::optional<PageInput> inputOf(const std::string& message) {
  nlohmann::json j = nlohmann::json::parse(message, nullptr, false);
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) return std::nullopt;
  std::string type = j["type"];
  PageInput input;
  // A missing key yields a JSON null, which fails the type test just like a value of the wrong
  // type.
  if (type == "step" && j.value("line", nlohmann::json()).is_string()) {
    input.kind = PageInput::Kind::Step;
    input.text = j["line"];
    // One step a message: a line break would smuggle in a second one.
    if (input.text.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    if (j.contains("window") && j["window"].is_string()) input.window = j["window"];
  } else if (type == "answer" && j.value("answer", nlohmann::json()).is_string()) {
    input.kind = PageInput::Kind::Answer;
    input.text = j["answer"];
  } else if (type == "printer" && j.value("index", nlohmann::json()).is_number_integer()) {
    input.kind = PageInput::Kind::Printer;
    input.number = j["index"];
  } else if (type == "edit" && j.value("save", nlohmann::json()).is_boolean()) {
    input.kind = PageInput::Kind::Edit;
    input.number = j["save"].get<bool>() ? 1 : 0;
    // Saving needs the text; a cancel is accepted without it.
    if (input.number && !j.value("text", nlohmann::json()).is_string()) return std::nullopt;
    if (input.number) input.text = j["text"];
  } else if (type == "start" && j.value("module", nlohmann::json()).is_number_integer()) {
    input.kind = PageInput::Kind::Start;
    // A module travels in `number`, a host entry in `text`; both are the same kind of input.
    input.number = j["module"];
  } else if (type == "start" && j.value("entry", nlohmann::json()).is_string()) {
    input.kind = PageInput::Kind::Start;
    input.text = j["entry"];
  } else {
    return std::nullopt;
  }
  return input;
}

}  // namespace

struct DesktopServer::Impl : std::enable_shared_from_this<DesktopServer::Impl> {
  class Socket;
  class Connection;

  Options options;
  PageInputQueue& input;
  // Made once for each server, so an address from an earlier start does not open this one.
  std::string token = newAccessToken();
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::signal_set signals{io};
  std::thread thread;
  std::string state;  // the last published, for pages that open later
  // Changed only in handlers on the server's thread. A page stays in the set until a read or write
  // fails or the server is destroyed.
  std::set<std::shared_ptr<Socket>> sockets;

  Impl(Options o, PageInputQueue& queue) : options(std::move(o)), input(queue) {}

  void accept();
  void send(const std::shared_ptr<Socket>& socket, std::shared_ptr<const std::string> text);
};

// One open page.
class DesktopServer::Impl::Socket : public std::enable_shared_from_this<Socket> {
 public:
  Socket(std::shared_ptr<Impl> server, tcp::socket socket) : server_(std::move(server)), ws_(std::move(socket)) {}

  void open(http::request<http::string_body> request) {
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(1024 * 1024);  // a layout file edited on the page comes whole
    ws_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
      if (error) return;
      self->server_->sockets.insert(self);
      // A page that opens between two publications shows the current state at once instead of
      // staying empty.
      if (!self->server_->state.empty()) self->write(std::make_shared<const std::string>(self->server_->state));
      self->read();
    });
  }

  void write(std::shared_ptr<const std::string> text) {
    // Only the newest state matters: a slow page skips those in between.
    if (queue_.size() > 1) queue_.resize(1);
    queue_.push_back(std::move(text));
    // One entry means that no write was under way. Otherwise the handler in writeNext goes on,
    // since a WebSocket stream allows only one write at a time.
    if (queue_.size() == 1) writeNext();
  }

 private:
  void read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, size_t) {
      if (error) {
        self->server_->sockets.erase(self);
        return;
      }
      // A message that gives no input is passed over and the page stays connected.
      if (std::optional<PageInput> input = inputOf(beast::buffers_to_string(self->buffer_.data())))
        self->server_->input.push(std::move(*input));
      // The text was copied out above; without emptying the buffer the next message would be
      // appended to this one.
      self->buffer_.consume(self->buffer_.size());
      self->read();
    });
  }

  void writeNext() {
    ws_.text(true);
    ws_.async_write(asio::buffer(*queue_.front()), [self = shared_from_this()](beast::error_code error, size_t) {
      if (error) {
        self->server_->sockets.erase(self);
        return;
      }
      // The sent text may be released only now, as the write used its memory until it completed.
      self->queue_.pop_front();
      if (!self->queue_.empty()) self->writeNext();
    });
  }

  std::shared_ptr<Impl> server_;
  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::shared_ptr<const std::string>> queue_;
};

// One HTTP connection, until it becomes a page's socket or closes.
class DesktopServer::Impl::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(std::shared_ptr<Impl> server, tcp::socket socket)
      : server_(std::move(server)), stream_(std::move(socket)) {}

  void read() {
    // Fields of the previous request on a kept connection must not show up in the next one.
    request_ = {};
    // Set anew for each request. A timeout arrives as an error, and with no further handler
    // holding the connection it is closed.
    stream_.expires_after(std::chrono::seconds(30));
    http::async_read(stream_, buffer_, request_, [self = shared_from_this()](beast::error_code error, size_t) {
      if (error) return;
      self->answer();
    });
  }

 private:
  // Checks the token, then the upgrade, then the method, and after that tries page files, pictures
  // and output files in this order. What none of them answers ends as not found.
  void answer() {
    std::string target(request_.target().data(), request_.target().size());
    std::string path = target.substr(0, target.find('?'));
    beast::string_view cookie = request_[http::field::cookie];
    std::string given = requestToken(target, std::string_view(cookie.data(), cookie.size()));
    if (!sameToken(given, server_->token)) return respond(http::status::forbidden, "text/plain; charset=utf-8",
                                                         "Zugriff verweigert: die Adresse enthält keinen gültigen Schlüssel.\n");
    if (websocket::is_upgrade(request_)) {
      if (path != "/ws" || !sameOrigin()) return respond(http::status::forbidden, "text/plain", "Zugriff verweigert.\n");
      // The WebSocket stream has timeouts of its own, and the 30 seconds of the HTTP phase would
      // otherwise cut off an open page.
      stream_.expires_never();
      std::make_shared<Socket>(server_, stream_.release_socket())->open(std::move(request_));
      return;
    }
    if (request_.method() != http::verb::get) return respond(http::status::method_not_allowed, "text/plain", "");
    for (const PageFile& file : pageFiles)
      if (path == file.path) {
        std::string text;
        if (!readWhole(std::filesystem::path(server_->options.pageFolder) / file.file, text))
          return respond(http::status::internal_server_error, "text/plain", "Die Seite fehlt im Programmordner.\n");
        // A request with a query gets the cookie, so the script, the style sheet, the pictures and
        // the socket can be fetched without the token in their addresses.
        return respond(http::status::ok, file.type, std::move(text), target.find('?') != std::string::npos);
      }
    // The pictures of bitmap buttons and icons, by the name the desktop gives them.
    if (path.rfind("/picture/", 0) == 0 && path.ends_with(".png")) {
      // Cuts off the 9 characters of "/picture/" and the 4 of ".png": "/picture/ok.png" has 15
      // characters, which leaves the 2 of "ok".
      std::string file = kiv::findPicture(path.substr(9, path.size() - 9 - 4));
      std::string picture;
      if (!file.empty() && readWhole(file, picture)) return respond(http::status::ok, "image/png", std::move(picture));
    }
    if (path.rfind("/output/", 0) == 0) {
      // Decoded before the name is tested, so a slash written as "%2F" is seen as a slash and
      // refused.
      std::string name = percentDecoded(path.substr(8));
      std::string text;
      if (plainFileName(name) && readWhole(std::filesystem::path(server_->options.outputFolder) / name, text))
        return respond(http::status::ok, name.ends_with(".pdf") ? "application/pdf" : "application/octet-stream",
                       std::move(text));
    }
    respond(http::status::not_found, "text/plain", "Nicht gefunden.\n");
  }

  // A page of another site cannot open the socket with the cookie it does not have,
  // and one that guessed the token is refused by its origin all the same.
  bool sameOrigin() const {
    auto origin = request_.find(http::field::origin);
    // A request without an origin header passes, as its token has already been checked; one with
    // the header must name this host and port.
    if (origin == request_.end()) return true;
    // Taken from the bound socket, which also holds when the system chose the port.
    std::string port = std::to_string(server_->acceptor.local_endpoint().port());
    return origin->value() == "http://127.0.0.1:" + port || origin->value() == "http://localhost:" + port;
  }

  void respond(http::status status, std::string_view type, std::string body, bool setCookie = false) {
    // Shared with the completion handler, because the write refers to the response until it is
    // done.
    auto response = std::make_shared<http::response<http::string_body>>(status, request_.version());
    response->set(http::field::server, "kivhost");
    response->set(http::field::content_type, beast::string_view(type.data(), type.size()));
    response->set(http::field::cache_control, "no-store");
    response->set("X-Content-Type-Options", "nosniff");
    response->set("X-Frame-Options", "DENY");
    if (setCookie)
      response->set(http::field::set_cookie,
                    std::string(kTokenCookie) + "=" + server_->token + "; Path=/; HttpOnly; SameSite=Strict");
    response->body() = std::move(body);
    response->keep_alive(request_.keep_alive());
    // Sets the content length from the body, so it has to follow the assignment of the body.
    response->prepare_payload();
    http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code error, size_t) {
      if (error || !response->keep_alive()) {
        beast::error_code ignored;
        self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        return;
      }
      // A kept connection waits for its next request here, which begins only after this answer is
      // written.
      self->read();
    });
  }

  std::shared_ptr<Impl> server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
};

void DesktopServer::Impl::accept() {
  // Each connection gets its own strand, so its handlers would not overlap even if more threads
  // ran the context.
  acceptor.async_accept(asio::make_strand(io), [self = shared_from_this()](beast::error_code error, tcp::socket socket) {
    // Closing the acceptor ends the chain here, as no further accept is started.
    if (error) return;
    std::make_shared<Connection>(self, std::move(socket))->read();
    self->accept();
  });
}

// Throws when the port cannot be had. Each step runs only if the one before succeeded, so the
// message names the first error.
DesktopServer::DesktopServer(Options options, PageInputQueue& input)
    : impl_(std::make_shared<Impl>(std::move(options), input)) {
  beast::error_code error;
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), impl_->options.port);
  impl_->acceptor.open(endpoint.protocol(), error);
  // Lets a restarted server bind the port while connections of the previous run are still winding
  // down.
  if (!error) impl_->acceptor.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) impl_->acceptor.bind(endpoint, error);
  if (!error) impl_->acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error)
    throw std::runtime_error("Der Desktop kann auf 127.0.0.1:" + std::to_string(impl_->options.port) +
                             " nicht bereitgestellt werden: " + error.message());
  // Has to come before the thread starts: run() returns at once when the context has no work.
  impl_->accept();
  impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
}

DesktopServer::~DesktopServer() {
  // Posted so that the acceptor and the sockets are closed on the thread that uses them; join then
  // waits for it. The destructor must therefore not run on the server's own thread.
  asio::post(impl_->io, [impl = impl_] {
    beast::error_code ignored;
    impl->acceptor.close(ignored);
    impl->signals.cancel(ignored);
    // Pages and server hold shared pointers to each other, and emptying the set breaks that
    // circle.
    impl->sockets.clear();
    impl->io.stop();
  });
  impl_->thread.join();
}

// With port 0 in the options this is the port the system picked.
unsigned short DesktopServer::port() const { return impl_->acceptor.local_endpoint().port(); }

std::string DesktopServer::address() const {
  return "http://127.0.0.1:" + std::to_string(port()) + "/?token=" + impl_->token;
}

// Can be called from the desktop's thread, since the work is posted. All pages share one copy of
// the text, and write() only starts operations, so the set does not change during the loop.
void DesktopServer::publish(std::string state) {
  auto text = std::make_shared<const std::string>(std::move(state));
  asio::post(impl_->io, [impl = impl_, text] {
    impl->state = *text;
    for (const auto& socket : impl->sockets) socket->write(text);
  });
}

void DesktopServer::stopOnSignals() {
  impl_->signals.add(SIGINT);
  impl_->signals.add(SIGTERM);
  impl_->signals.async_wait([impl = impl_](beast::error_code error, int) {
    // Only the input queue is closed, and the server keeps running. A waiting module can thus
    // cancel its windows and finish while the page still shows it.
    if (!error) impl->input.close();
  });
}

}  // namespace kiv::browser
