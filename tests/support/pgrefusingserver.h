#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

// A stand-in PostgreSQL server on 127.0.0.1 that asks for a password and refuses it.
class PasswordRefusingServer {
 public:
  PasswordRefusingServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd_, 4) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
    port = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~PasswordRefusingServer() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  int port = 0;
  std::atomic<int> passwords{0};

 private:
  static bool readAll(int c, char* buf, size_t n) {
    while (n) {
      const ssize_t r = read(c, buf, n);
      if (r <= 0) return false;
      buf += r;
      n -= size_t(r);
    }
    return true;
  }
  static uint32_t be32(const char* p) {
    return uint32_t(uint8_t(p[0])) << 24 | uint32_t(uint8_t(p[1])) << 16 |
           uint32_t(uint8_t(p[2])) << 8 | uint8_t(p[3]);
  }
  void serve() {
    for (;;) {
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      handle(c);
      close(c);
    }
  }
  void handle(int c) {
    char head[8];
    for (;;) {  // SSL and GSS requests are declined; then comes the startup message
      if (!readAll(c, head, 8)) return;
      std::string rest(be32(head) - 8, '\0');
      if (!readAll(c, rest.data(), rest.size())) return;
      const uint32_t code = be32(head + 4);
      if (code != 80877103 && code != 80877104) break;
      if (write(c, "N", 1) != 1) return;
    }
    const char cleartext[] = {'R', 0, 0, 0, 8, 0, 0, 0, 3};
    if (write(c, cleartext, sizeof cleartext) != ssize_t(sizeof cleartext)) return;
    char type[5];
    if (!readAll(c, type, 5) || type[0] != 'p') return;
    std::string password(be32(type + 1) - 4, '\0');
    if (!readAll(c, password.data(), password.size())) return;
    ++passwords;
    std::string fields(
        "SFATAL\0VFATAL\0C28P01\0Mpassword authentication failed for user \"kv\"\0\0", 69);
    std::string msg = "E" + std::string(4, '\0') + fields;
    const uint32_t n = uint32_t(fields.size() + 4);
    msg[1] = char(n >> 24), msg[2] = char(n >> 16), msg[3] = char(n >> 8), msg[4] = char(n);
    if (write(c, msg.data(), msg.size()) != ssize_t(msg.size())) return;
  }
  int fd_ = -1;
  std::thread thread_;
};
