#!/usr/bin/python3
"""Hostile play-log peers for the upload's deadline. Each appends one line to
the log file per connection or query it sees, so the run can tell that an
upload reached it.

    playlog_peer.py stream  ADDRESS LOG  # reads the request, then sends without end
    playlog_peer.py trickle ADDRESS LOG  # reads the request, then one byte a second
    playlog_peer.py silent  ADDRESS LOG  # takes the connection, never reads or answers
    playlog_peer.py dns     ADDRESS LOG  # a name server (UDP 53) that never answers

TCP peers listen on port 80 of ADDRESS.
"""

import socket
import sys
import threading
import time


def note(log, text):
    with open(log, "a") as f:
        f.write(text + "\n")


def read_request(conn):
    conn.settimeout(10)
    got = b""
    try:
        while b"\r\n\r\n" not in got:
            chunk = conn.recv(4096)
            if not chunk:
                return
            got += chunk
    except OSError:
        pass


def serve(mode, conn, log):
    note(log, "connection")
    try:
        if mode == "silent":
            time.sleep(3600)
        read_request(conn)
        if mode == "stream":
            block = b"HTTP/1.0 200 OK\r\n" + b"x" * 65536
            while True:
                conn.sendall(block)
        else:  # trickle
            while True:
                conn.sendall(b"x")
                time.sleep(1)
    except OSError:
        pass  # the client left
    finally:
        conn.close()


def main():
    mode, address, log = sys.argv[1:4]
    if mode == "dns":
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.bind((address, 53))
        note(log, "ready")
        while True:
            s.recvfrom(4096)
            note(log, "query")
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((address, 80))
    s.listen(16)
    note(log, "ready")
    while True:
        conn, _ = s.accept()
        threading.Thread(target=serve, args=(mode, conn, log), daemon=True).start()


if __name__ == "__main__":
    main()
