#!/usr/bin/env python3
"""Loopback web server that plays the maker's download server and the forum for the tests.

It listens on 127.0.0.1 only, on a free port, and serves a fixture folder. The first path
segment picks a fault, the rest names the file ("?query" becomes "@query" in the name):
  ok         the file as it is
  nolength   no Content-Length; the connection closes after the body
  status404  status 404 with an error page
  error200   an error page with status 200
  cut        the full length is announced, the connection closes after half the body
  slow       the body in small pieces with pauses
  split      the body in two writes with a pause between them
  reset      the full length is announced, the connection is reset before the body
  claim      announces 1.5 GB (Content-Length 1610612736), sends the body and closes
  over<N>    no Content-Length; the body and then lines of "<br>" up to N + 1 bytes in all,
             one byte past a cap of N bytes
  sig500     files ending in ".sig" get status 500 with an error page, others as they are
  sigcut     files ending in ".sig" are cut as by "cut", others as they are
The text http://HOST/ in a served file becomes this server's address with the same fault.
Every request line with its headers is appended to requests.log in the state folder.

  http_server.py start --root <folder> --state <folder>   starts it in the background
  http_server.py stop --state <folder>                    stops it
It also ends itself after ten idle minutes.
"""
import argparse
import html
import os
import re
import signal
import socket
import struct
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

IDLE_SECONDS = 600
FAULTS = ("ok", "nolength", "status404", "error200", "cut", "slow", "split", "claim", "reset", "sig500", "sigcut")
CLAIMED_LENGTH = 1610612736
FILLER = b"<br>\n"
ERROR_PAGE = b"<html><body><h1>Not Found</h1><p>The requested file was not found.</p></body></html>\n"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def log_request_text(self):
        with self.server.log_lock, open(self.server.log_path, "a", encoding="latin-1") as log:
            log.write(self.requestline + "\n" + str(self.headers) + "\n")

    def do_GET(self):
        self.server.last_request = time.monotonic()
        self.log_request_text()
        raw_path, _, query = self.path.partition("?")
        segments = [s for s in raw_path.split("/") if s]
        fault = segments[0] if segments and (segments[0] in FAULTS or re.fullmatch(r"over\d+", segments[0])) else None
        if fault is None:
            return self.send_body(404, ERROR_PAGE)
        names = [urllib.parse.unquote(s, encoding="latin-1") for s in segments[1:]]
        if not names or any(n in (".", "..") or "\\" in n for n in names):
            return self.send_body(404, ERROR_PAGE)
        if query:
            names[-1] += "@" + html.unescape(urllib.parse.unquote(query, encoding="latin-1"))
        path = os.path.join(self.server.root, *names)
        if fault == "status404":
            return self.send_body(404, ERROR_PAGE)
        if fault == "error200":
            return self.send_body(200, ERROR_PAGE)
        if not os.path.isfile(path):
            return self.send_body(404, ERROR_PAGE)
        if fault == "sig500" and path.endswith(".sig"):
            return self.send_body(500, ERROR_PAGE)
        with open(path, "rb") as f:
            body = f.read()
        host = "http://127.0.0.1:%d/%s/" % (self.server.server_address[1], fault)
        body = body.replace(b"http://HOST/", host.encode())
        if fault.startswith("sig"):
            fault = "cut" if fault == "sigcut" and path.endswith(".sig") else "ok"
        self.send_body(200, body, fault)

    def send_body(self, status, body, fault="ok"):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Connection", "close")
        if fault == "claim":
            self.send_header("Content-Length", str(CLAIMED_LENGTH))
        elif fault != "nolength" and not fault.startswith("over"):
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.close_connection = True
        try:
            if fault == "cut":
                self.wfile.write(body[: len(body) // 2])
            elif fault == "slow":
                for at in range(0, len(body), 4096):
                    self.wfile.write(body[at:at + 4096])
                    self.wfile.flush()
                    time.sleep(0.01)
            elif fault.startswith("over"):
                self.write_past(body, int(fault[4:]) + 1)
            elif fault == "reset":
                self.wfile.flush()
                time.sleep(0.2)  # the headers are read before the reset arrives
                self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                self.connection.close()
                return
            elif fault == "split":
                half = len(body) // 2
                self.wfile.write(body[:half])
                self.wfile.flush()
                time.sleep(0.2)
                self.wfile.write(body[half:])
            else:
                self.wfile.write(body)
            self.wfile.flush()
        except OSError:
            pass

    def write_past(self, body, total):
        self.wfile.write(body[:total])
        left = total - min(len(body), total)
        chunk = FILLER * (1 << 18)
        while left > 0:
            self.wfile.write(chunk[:left])
            left -= min(left, len(chunk))


def serve(root, state):
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = os.path.abspath(root)
    server.log_path = os.path.join(state, "requests.log")
    server.log_lock = threading.Lock()
    server.last_request = time.monotonic()
    open(server.log_path, "w").close()

    def watch_idle():
        while time.monotonic() - server.last_request < IDLE_SECONDS:
            time.sleep(5)
        server.shutdown()

    threading.Thread(target=watch_idle, daemon=True).start()
    port_file = os.path.join(state, "port")
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".tmp", port_file)
    server.serve_forever()


def start(root, state):
    os.makedirs(state, exist_ok=True)
    stop(state)
    port_file = os.path.join(state, "port")
    if os.path.exists(port_file):
        os.remove(port_file)
    with open(os.path.join(state, "server.out"), "w") as out:
        proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", "--root", root, "--state", state],
                                stdin=subprocess.DEVNULL, stdout=out, stderr=out, start_new_session=True)
    with open(os.path.join(state, "pid"), "w") as f:
        f.write(str(proc.pid))
    for _ in range(200):
        if os.path.exists(port_file):
            return 0
        if proc.poll() is not None:
            break
        time.sleep(0.05)
    print("the loopback server did not start", file=sys.stderr)
    return 1


def stop(state):
    pid_file = os.path.join(state, "pid")
    if not os.path.exists(pid_file):
        return 0
    with open(pid_file) as f:
        pid = int(f.read().strip() or 0)
    os.remove(pid_file)
    if pid > 0:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=("start", "stop", "serve"))
    parser.add_argument("--root")
    parser.add_argument("--state", required=True)
    args = parser.parse_args()
    if args.command == "serve":
        serve(args.root, args.state)
        return 0
    if args.command == "start":
        return start(args.root, args.state)
    return stop(args.state)


if __name__ == "__main__":
    sys.exit(main())
