"""A stand-in play-log server for the tests: an HTTP server from Python's
standard library that takes multipart form posts, parses them with the
standard library's own MIME parser and appends what it saw to the output
file: per post, the request line, headers, whether the body's length matched
its Content-Length and parsed cleanly, and every field (values as JSON
text). It answers every post with a short reply and closes.

    playlog_server.py --port 80 --out posts.txt
"""
import argparse
import email.parser
import email.policy
import http.server
import json
import socket


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "-1"))
        self.connection.settimeout(5)
        body = self.rfile.read(length) if length >= 0 else b""
        # Nothing may follow the body: the client says how long it is.
        self.connection.settimeout(0.5)
        try:
            extra = self.rfile.read1(4096)
        except (TimeoutError, socket.timeout):
            extra = b""
        ctype = self.headers.get("Content-Type", "")
        msg = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + ctype.encode("latin-1") + b"\r\n\r\n" + body)
        fields = []
        if msg.is_multipart():
            for part in msg.iter_parts():
                name = part.get_param("name", header="content-disposition")
                value = part.get_payload(decode=True) or b""
                fields.append([name, value.decode("latin-1")])
        boundary = msg.get_boundary() or ""
        length_ok = length >= 0 and len(body) == length and not extra
        multipart_ok = (msg.is_multipart() and not msg.defects and
                        body.endswith(("--" + boundary + "--\r\n\r\n").encode("latin-1")))
        lines = ["post",
                 "request_line " + self.requestline,
                 "host " + str(self.headers.get("Host")),
                 "user_agent " + str(self.headers.get("User-Agent")),
                 "boundary " + boundary,
                 "length_ok %d" % length_ok,
                 "multipart_ok %d" % multipart_ok]
        lines += ["field %s %s" % (name, json.dumps(value)) for name, value in fields]
        lines.append("end")
        with open(self.server.out, "a", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        self.wfile.write(b"stored\n")

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=80)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    http.server.HTTPServer.allow_reuse_address = True
    server = http.server.HTTPServer(("127.0.0.1", args.port), Handler)
    server.out = args.out
    server.serve_forever()


if __name__ == "__main__":
    main()
