#pragma once
// The server of the browser desktop: plain HTTP for the page and the PDFs of
// the company's output folder, and one WebSocket per open page that carries
// the desktop's state out and the person's input in. It listens on the
// loopback address only and answers nobody without the access token. Its
// own thread does all the network work; the window model never sees it.
#include <memory>
#include <string>

#include "PageInput.h"

namespace kiv::browser {

class DesktopServer {
 public:
  struct Options {
    std::string pageFolder;    // index.html, desktop.js, desktop.css
    std::string outputFolder;  // the company's output folder
    unsigned short port = 0;   // 0: any free port
  };

  // Throws std::runtime_error when the port cannot be had.
  DesktopServer(Options options, PageInputQueue& input);
  ~DesktopServer();
  DesktopServer(const DesktopServer&) = delete;
  DesktopServer& operator=(const DesktopServer&) = delete;

  // The address to open, with the token.
  std::string address() const;
  unsigned short port() const;

  // Sends the state to every open page; a page opened later gets the last one.
  void publish(std::string state);

  // Ends the server on SIGINT or SIGTERM: the input queue is closed, so a
  // waiting run ends the way a cancel would.
  void stopOnSignals();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace kiv::browser
