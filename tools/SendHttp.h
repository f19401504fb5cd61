// The multipart form-post client: posts a list of form parts (text fields and
// files) as one HTTP/1.0 multipart/form-data request and returns the reply's
// lines. Texts go on the wire one byte per character (Latin-1; higher codes
// keep their low eight bits), and every reply byte becomes the character of
// the same code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/List.h"
#include "platform/Tcp.h"

// One part of a post: a form field (mode 0) or a file (mode 1). Parts of any
// other mode are neither counted nor sent.
class thttpinput {
public:
    int mode = 0;
    std::string name;
    std::string filepath;         // files: where the bytes are read at the post
    std::string filename;         // files: the last component of filepath
    std::string filecontenttype;  // files: the part's own Content-Type
    std::string value;            // fields: the value sent
};
using thttpinputPtr = std::shared_ptr<thttpinput>;

class tsendhttp {
public:
    // Posted in this order; the owner empties it between posts.
    platform::TList<thttpinput> inputs;

    // The host's IPv4 address, first dotted number in the most significant
    // byte: a dotted quad is read by hand, a name is looked up; 0 for none,
    // also when the lookup has not answered by the deadline.
    static int32_t ressolvename(const std::string& host, platform::Deadline deadline = platform::deadlineIn(kTimeoutMs));

    // Posts every part to host:port at url and returns the reply's lines; no
    // lines at all when no connection was made. The whole exchange (lookup,
    // connect, request and reply) ends at the deadline, so no server can hold
    // the game past it: the reply is then what came before. So does a reply
    // longer than kMaxReplyBytes, which is cut there.
    std::vector<std::string> send(const std::string& host, int port, const std::string& url,
                                  platform::Deadline deadline);
    std::vector<std::string> send(const std::string& host, int port, const std::string& url,
                                  int timeoutMs = kTimeoutMs);
    // A new form field at the end of the list; the caller may still change it.
    thttpinputPtr addinput(const std::string& name, const std::string& value);
    // A new file part, or null when path is not an existing regular file.
    thttpinputPtr addfile(const std::string& name, const std::string& path);

    // The body's length in bytes as the post would write it now.
    long long contentLength() const;

    static constexpr int kTimeoutMs = 5000;
    static constexpr size_t kMaxReplyBytes = 64 * 1024;
    static const char* const kBoundary;  // 27 hyphens and 23281168279961
};

// The reply's bytes split into lines at line feeds; a carriage return right
// before a line feed is dropped, any other stays. The rest after the last line
// feed is the last line (empty when the bytes end with a line feed or are none).
std::vector<std::string> splitReplyLines(const std::string& bytes);
