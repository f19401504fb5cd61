#include "tools/SendHttp.h"

#include <fstream>

#include "platform/Files.h"
#include "platform/Tcp.h"

const char* const tsendhttp::kBoundary = "---------------------------23281168279961";

namespace {

// One byte per character: the code when it is at most 255, else its low eight bits.
std::string wire(const std::string& utf8) {
    std::string out;
    for (char32_t c : platform::utf8ToU32(utf8)) out += static_cast<char>(c & 0xFFu);
    return out;
}

std::string line(const std::string& utf8) { return wire(utf8) + "\r\n"; }

std::string delimiter() { return std::string("--") + tsendhttp::kBoundary; }

// The body as written: text pieces, each optionally followed by a file's bytes.
struct Piece {
    std::string bytes;
    std::string filepath;   // empty: no file after the text
    long long fileSize = 0; // the size counted for Content-Length
    std::string after;      // written after the file's bytes
};

std::vector<Piece> bodyPieces(const platform::TList<thttpinput>& inputs) {
    std::vector<Piece> pieces;
    for (const thttpinputPtr& in : inputs.toVector()) {
        Piece p;
        if (in->mode == 0) {
            p.bytes = line(delimiter()) + line("Content-Disposition: form-data; name=\"" + in->name + "\"") +
                      line("") + line(in->value);
        } else if (in->mode == 1) {
            p.bytes = line(delimiter()) +
                      line("Content-Disposition: form-data; name=\"" + in->name + "\"; filename=\"" +
                           in->filename + "\"") +
                      line("Content-Type: " + in->filecontenttype) + line("");
            p.filepath = in->filepath;
            p.fileSize = platform::fileSize(in->filepath);
            if (p.fileSize < 0) p.fileSize = 0;
            p.after = "\r\n";
        } else {
            continue;
        }
        pieces.push_back(std::move(p));
    }
    Piece closing;
    closing.bytes = line(delimiter() + "--") + line("");
    pieces.push_back(std::move(closing));
    return pieces;
}

long long lengthOf(const std::vector<Piece>& pieces) {
    long long n = 0;
    for (const Piece& p : pieces) n += static_cast<long long>(p.bytes.size() + p.after.size()) + p.fileSize;
    return n;
}

// Streams exactly `size` bytes of the file in blocks of 4096: a file that
// shrank or cannot be read any more is padded with zero bytes and one that
// grew is cut, so the body always matches the Content-Length sent before it.
void sendFile(platform::TcpStream& s, const std::string& path, long long size) {
    std::ifstream in(platform::resolvePath(path), std::ios::binary);
    std::string block;
    while (size > 0) {
        const long long want = size < 4096 ? size : 4096;
        block.assign(static_cast<size_t>(want), '\0');
        if (in) {
            in.read(block.data(), want);
            // The tail that was not read stays zero.
        }
        if (!s.writeBytes(block)) return;  // the peer left or the time is up: the rest would fail alike
        size -= want;
    }
}

// A decimal number from the start of text up to its first non-digit; wraps in 32 bits.
uint32_t leadingNumber(const std::string& text) {
    uint32_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = n * 10u + static_cast<uint32_t>(c - '0');
    }
    return n;
}

}  // namespace

std::vector<std::string> splitReplyLines(const std::string& bytes) {
    auto toText = [](const std::string& raw) {
        std::string out;
        for (unsigned char b : raw) out += platform::codepointToUtf8(b);
        return out;
    };
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', start)) {
        size_t end = lf;
        if (end > start && bytes[end - 1] == '\r') --end;
        lines.push_back(toText(bytes.substr(start, end - start)));
        start = lf + 1;
    }
    lines.push_back(toText(bytes.substr(start)));
    return lines;
}

int32_t tsendhttp::ressolvename(const std::string& host, platform::Deadline deadline) {
    int dots = 0;
    for (char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return static_cast<int32_t>(platform::lookupIPv4(host, deadline));
        }
    }
    if (dots < 3) return 0;
    uint32_t part[4] = {0, 0, 0, 0};
    size_t from = 0;
    for (int k = 0; k < 4; ++k) {
        part[k] = leadingNumber(host.substr(from));  // stops at the next dot
        from = host.find('.', from);
        if (from == std::string::npos) break;
        ++from;
    }
    // Unsigned, so a number past 255 wraps instead of overflowing.
    const uint32_t a = (part[0] << 24) + (part[1] << 16) + (part[2] << 8) + part[3];
    return static_cast<int32_t>(a);
}

thttpinputPtr tsendhttp::addinput(const std::string& name, const std::string& value) {
    auto in = std::make_shared<thttpinput>();
    in->mode = 0;
    in->name = name;
    in->value = value;
    inputs.addLast(in);
    return in;
}

thttpinputPtr tsendhttp::addfile(const std::string& name, const std::string& path) {
    if (platform::fileType(path) != platform::PATH_FILE) return nullptr;
    auto in = std::make_shared<thttpinput>();
    in->mode = 1;
    in->name = name;
    in->filepath = path;
    in->filename = platform::fileNamePart(path);
    std::string ext = platform::extensionPart(path);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    static const std::pair<const char*, const char*> types[] = {
        {"gif", "image/gif"},      {"png", "image/png"},       {"jpg", "image/jpg"},
        {"jpeg", "image/jpg"},     {"bmp", "image/bmp"},       {"txt", "text/txt"},
        {"htm", "text/htm"},       {"html", "text/html"},      {"doc", "text/doc"},
        {"css", "text/css"},       {"exe", "application/exe"}, {"zip", "application/zip"},
        {"rar", "application/rar"},
    };
    in->filecontenttype = "text/plain";
    for (const auto& [e, type] : types)
        if (ext == e) in->filecontenttype = type;
    inputs.addLast(in);
    return in;
}

long long tsendhttp::contentLength() const { return lengthOf(bodyPieces(inputs)); }

std::vector<std::string> tsendhttp::send(const std::string& host, int port, const std::string& url,
                                         int timeoutMs) {
    return send(host, port, url, platform::deadlineIn(timeoutMs));
}

std::vector<std::string> tsendhttp::send(const std::string& host, int port, const std::string& url,
                                         platform::Deadline deadline) {
    const std::vector<Piece> pieces = bodyPieces(inputs);
    const long long length = lengthOf(pieces);

    // A host that resolves to nothing is not tried: on this system address 0
    // would reach the local machine, not the server that was asked for.
    const uint32_t address = static_cast<uint32_t>(ressolvename(host, deadline));
    if (address == 0) return {};
    platform::TcpStream s;
    if (!s.connect(address, port, deadline)) return {};

    // Write failures are not reported: the reply tells what the peer took.
    std::string head = line("POST http://" + host + url + " HTTP/1.0") + line("Host: " + host) +
                       line("User-Agent: PlaylogUploader") +
                       line(std::string("Content-Type: multipart/form-data; boundary=") + kBoundary) +
                       line("Content-Length: " + std::to_string(length)) + line("");
    s.writeBytes(head);
    for (const Piece& p : pieces) {
        s.writeBytes(p.bytes);
        if (!p.filepath.empty()) sendFile(s, p.filepath, p.fileSize);
        if (!p.after.empty()) s.writeBytes(p.after);
    }

    // Blocks in poll until the peer closes, the reply is full or the deadline passes.
    std::string reply;
    s.readAll(reply, kMaxReplyBytes);
    s.close();
    return splitReplyLines(reply);
}
