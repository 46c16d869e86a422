#!/usr/bin/env python3
"""SMTP stand-in of the tests with STARTTLS or TLS from the start, AUTH PLAIN and LOGIN.

Configuration (a JSON file, the only argument): cert, key, user, password, log, and mode:
"starttls" (default), "implicit" (TLS from the start), "notls" (no STARTTLS offered),
"drop" (the connection is closed when the message is sent); low_port asks for a port below
32768. Every login and message is
written to the log as a JSON line. Prints "PORT <n>" once it listens.
"""
import base64
import json
import random
import socketserver
import ssl
import sys
import threading

cfg = json.load(open(sys.argv[1], encoding="utf-8"))
mode = cfg.get("mode", "starttls")
lock = threading.Lock()
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cfg["cert"], cfg["key"])


def log(entry):
    with lock, open(cfg["log"], "a", encoding="utf-8") as f:
        f.write(json.dumps(entry) + "\n")


class Session(socketserver.StreamRequestHandler):
    def setup(self):
        self.tls = False
        if mode == "implicit":
            self.request = context.wrap_socket(self.request, server_side=True)
            self.tls = True
        super().setup()

    def say(self, line):
        self.wfile.write((line + "\r\n").encode())
        self.wfile.flush()

    def line(self):
        raw = self.rfile.readline(65536)
        if not raw:
            raise EOFError
        return raw.decode("latin-1").rstrip("\r\n")

    def login(self, user, password):
        ok = user == cfg.get("user") and password == cfg.get("password")
        log({"event": "auth", "tls": self.tls, "user": user, "ok": ok})
        self.say("235 Authentication successful" if ok else "535 Authentication credentials invalid")

    def handle(self):
        try:
            self.session()
        except (EOFError, OSError, ssl.SSLError):
            pass

    def session(self):
        self.say("220 standin ESMTP")
        sender, rcpts = None, []
        while True:
            cmd = self.line()
            verb = cmd.split(" ")[0].upper()
            if verb in ("EHLO", "HELO"):
                self.say("250-standin")
                if not self.tls and mode != "notls":
                    self.say("250-STARTTLS")
                self.say("250-AUTH PLAIN LOGIN")
                self.say("250 8BITMIME")
            elif verb == "STARTTLS" and not self.tls and mode != "notls":
                self.say("220 Ready to start TLS")
                self.request = context.wrap_socket(self.request, server_side=True)
                self.rfile = self.request.makefile("rb")
                self.wfile = self.request.makefile("wb")
                self.tls = True
            elif verb == "AUTH":
                parts = cmd.split(" ")
                if parts[1].upper() == "PLAIN":
                    blob = parts[2] if len(parts) > 2 else (self.say("334 "), self.line())[1]
                    _, user, password = base64.b64decode(blob).decode().split("\0")
                    self.login(user, password)
                else:
                    user = parts[2] if len(parts) > 2 else (self.say("334 VXNlcm5hbWU6"), self.line())[1]
                    self.say("334 UGFzc3dvcmQ6")
                    password = self.line()
                    self.login(base64.b64decode(user).decode(), base64.b64decode(password).decode())
            elif verb == "MAIL":
                sender, rcpts = cmd[10:], []
                self.say("250 OK")
            elif verb == "RCPT":
                rcpts.append(cmd[8:])
                self.say("250 OK")
            elif verb == "DATA":
                self.say("354 End data with <CR><LF>.<CR><LF>")
                if mode == "drop":
                    return
                lines = []
                while True:
                    l = self.line()
                    if l == ".":
                        break
                    lines.append(l[1:] if l.startswith("..") else l)
                log({"event": "message", "tls": self.tls, "from": sender, "rcpt": rcpts,
                     "data": "\r\n".join(lines)})
                self.say("250 OK queued")
            elif verb == "QUIT":
                self.say("221 Bye")
                return
            else:
                self.say("502 Command not implemented")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def listen():
    # "low_port": a port below 32768, for settings that hold the port in 16 signed bits.
    if not cfg.get("low_port"):
        return Server(("127.0.0.1", 0), Session)
    for _ in range(200):
        try:
            return Server(("127.0.0.1", random.randint(20000, 32767)), Session)
        except OSError:
            pass
    raise SystemExit("no free port")


server = listen()
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
