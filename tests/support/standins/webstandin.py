#!/usr/bin/env python3
"""HTTPS stand-in of the tests: serves the files of a folder (with Basic login), answers
fixed POST routes, and writes every request to a log of JSON lines.

Configuration (a JSON file, the only argument): cert, key, root, user, password,
cut (paths whose body is cut off after half), garbage (answer anything with noise),
routes ({path: {status, body}}), log. Prints "PORT <n>" once it listens.
"""
import base64
import http.server
import json
import os
import ssl
import sys
import threading

cfg = json.load(open(sys.argv[1], encoding="utf-8"))
lock = threading.Lock()


def log(entry):
    if cfg.get("log"):
        with lock, open(cfg["log"], "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle(self):
        if cfg.get("garbage"):
            try:
                self.request.recv(4096)
                self.request.sendall(b"\x00\x01 this is no answer \x7f\r\n\r\n")
            except OSError:
                pass
            return
        super().handle()

    def authorised(self):
        if not cfg.get("user"):
            return True
        want = "Basic " + base64.b64encode(
            (cfg["user"] + ":" + cfg["password"]).encode()).decode()
        return self.headers.get("Authorization") == want

    def send(self, status, body, length=None):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def serve_file(self):
        log({"method": self.command, "path": self.path})
        if not self.authorised():
            self.send(401, b"login")
            return
        name = os.path.join(cfg["root"], self.path.lstrip("/"))
        if not os.path.isfile(name):
            self.send(404, b"none")
            return
        data = open(name, "rb").read()
        if self.path in cfg.get("cut", []):
            self.send(200, data[: len(data) // 2], length=len(data))
            self.close_connection = True
            return
        self.send(200, data)

    do_GET = serve_file
    do_HEAD = serve_file

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        log({"method": "POST", "path": self.path, "headers": dict(self.headers.items()),
             "body": body.decode("latin-1")})
        route = cfg.get("routes", {}).get(self.path)
        if route is None:
            self.send(404, b"{}")
        else:
            self.send(route["status"], route["body"].encode())


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cfg["cert"], cfg["key"])
server.socket = context.wrap_socket(server.socket, server_side=True)
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
