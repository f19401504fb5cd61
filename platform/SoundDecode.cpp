// Ogg Vorbis bytes into samples: whole at load for short sounds, and a
// channel's own decoder for long ones, which stay encoded in memory.
#include "platform/SoundDecode.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

// A sound longer than this (about 12 minutes of 44.1 kHz stereo) is refused.
constexpr size_t kMaxSamples = 64u * 1024 * 1024;
// Longer sounds stay encoded: music, not the effects that play many at once.
constexpr int kEncodedSeconds = 10;
// Frames a stream decodes at a time: a few device buffers.
constexpr size_t kChunkFrames = 4096;

size_t memRead(void* out, size_t size, size_t count, void* src) {
    auto* f = static_cast<OggMemory*>(src);
    if (size == 0 || count == 0) return 0;
    size_t left = f->bytes->size() - f->pos;
    size_t n = std::min(count, left / size);
    std::memcpy(out, f->bytes->data() + f->pos, n * size);
    f->pos += n * size;
    return n;
}

int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* f = static_cast<OggMemory*>(src);
    long long base = 0;
    if (whence == SEEK_CUR) base = static_cast<long long>(f->pos);
    else if (whence == SEEK_END) base = static_cast<long long>(f->bytes->size());
    else if (whence != SEEK_SET) return -1;
    long long to = base + offset;
    if (to < 0 || to > static_cast<long long>(f->bytes->size())) return -1;
    f->pos = static_cast<size_t>(to);
    return 0;
}

int memClose(void*) { return 0; }

long memTell(void* src) { return static_cast<long>(static_cast<OggMemory*>(src)->pos); }

const ov_callbacks kMemoryCallbacks{memRead, memSeek, memClose, memTell};

bool playableFormat(const vorbis_info* vi) {
    return vi && (vi->channels == 1 || vi->channels == 2) && vi->rate > 0 && vi->rate <= 192000;
}

// The page checksum: CRC-32, polynomial 0x04C11DB7, not reflected, from zero.
uint32_t oggCrc(const unsigned char* p, size_t n) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xFF];
    return crc;
}

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool oggPagesWhole(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    std::vector<unsigned char> page;
    size_t at = 0;
    uint32_t serial = 0, expectSeq = 0;
    bool ended = true;  // before the first page, as after a stream's last
    while (at < size) {
        if (size - at < 27 || std::memcmp(data + at, "OggS", 4) != 0 || data[at + 4] != 0) return false;
        const size_t segments = data[at + 26];
        if (size - at < 27 + segments) return false;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += data[at + 27 + i];
        const size_t length = 27 + segments + body;
        if (size - at < length) return false;  // cut in the middle of a page
        page.assign(data + at, data + at + length);
        std::memset(page.data() + 22, 0, 4);
        if (oggCrc(page.data(), length) != le32(data + at + 22)) return false;
        const uint32_t pageSerial = le32(data + at + 14), seq = le32(data + at + 18);
        const bool first = (data[at + 5] & 0x02) != 0;
        if (ended) {  // a stream starts, the file's first or the next of a chain
            if (!first) return false;
            serial = pageSerial;
            expectSeq = 0;
        } else if (first || pageSerial != serial) {
            return false;  // streams interleaved
        }
        if (seq != expectSeq++) return false;  // a page missing
        ended = (data[at + 5] & 0x04) != 0;
        at += length;
    }
    return at > 0 && ended;
}

SoundPtr decodeSound(const std::string& bytes, bool loop) {
    OggMemory mf{&bytes, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, kMemoryCallbacks) != 0) return nullptr;

    auto sound = std::make_shared<Sound>();
    sound->loop = loop;
    bool ok = false;
    if (vorbis_info* vi = ov_info(&vf, -1); playableFormat(vi)) {
        sound->channels = vi->channels;
        sound->rate = static_cast<int>(vi->rate);
        ok = true;
        char buf[8192];
        int section = 0;
        for (;;) {
            long n = ov_read(&vf, buf, sizeof buf, 0 /* little-endian */, 2, 1, &section);
            if (n == 0) break;
            vorbis_info* cur = ov_info(&vf, section);
            if (n < 0 || !cur || cur->channels != sound->channels || cur->rate != vi->rate ||
                sound->pcm.size() + size_t(n) / 2 > kMaxSamples) {
                ok = false;  // a damaged stream, or a chained one we cannot play as one sound
                break;
            }
            const size_t at = sound->pcm.size();
            sound->pcm.resize(at + size_t(n) / 2);
            std::memcpy(sound->pcm.data() + at, buf, size_t(n) / 2 * 2);
        }
        // A stream cut short decodes less than its header promised.
        const ogg_int64_t total = ov_pcm_total(&vf, -1);
        if (ok && total >= 0 && static_cast<ogg_int64_t>(sound->frames()) < total) ok = false;
        if (sound->frames() == 0) ok = false;
    }
    ov_clear(&vf);
    return ok ? sound : nullptr;
}

SoundPtr openSound(std::string bytes, bool loop) {
    // The decoder alone passes over a stream cut at a page's end or a
    // damaged page: it plays what it finds.
    if (!oggPagesWhole(bytes)) return nullptr;
    {
        OggMemory mf{&bytes, 0};
        OggVorbis_File vf;
        if (ov_open_callbacks(&mf, &vf, nullptr, 0, kMemoryCallbacks) == 0) {
            const vorbis_info* vi = ov_info(&vf, -1);
            const ogg_int64_t total = ov_pcm_total(&vf, -1);
            SoundPtr sound;
            if (playableFormat(vi) && ov_seekable(&vf) && ov_streams(&vf) == 1 &&
                total > ogg_int64_t(kEncodedSeconds) * vi->rate &&
                total * vi->channels <= ogg_int64_t(kMaxSamples)) {
                sound = std::make_shared<Sound>();
                sound->rate = static_cast<int>(vi->rate);
                sound->channels = vi->channels;
                sound->loop = loop;
                sound->oggFrames = static_cast<size_t>(total);
            }
            ov_clear(&vf);
            if (sound) {
                sound->ogg = std::make_shared<const std::string>(std::move(bytes));
                return sound;
            }
        }
    }
    return decodeSound(bytes, loop);
}

SoundStream::SoundStream(const Sound& sound) : bytes_(sound.ogg), channels_(sound.channels) {
    if (!bytes_) return;
    file_.bytes = bytes_.get();
    open_ = ov_open_callbacks(&file_, &vf_, nullptr, 0, kMemoryCallbacks) == 0;
    // One read past a chunk at most, so the audio thread does not allocate.
    buf_.reserve((kChunkFrames + 4096 + 1) * size_t(channels_));
}

SoundStream::~SoundStream() {
    if (open_) ov_clear(&vf_);
}

int16_t SoundStream::sample(size_t frame, int channel) {
    if (frame < start_ || frame >= next_) fill(frame);
    if (frame < start_ || frame >= next_) return 0;
    return buf_[(frame - start_) * size_t(channels_) + size_t(channel)];
}

void SoundStream::fill(size_t frame) {
    if (!open_) return;
    const size_t width = size_t(channels_);
    if (frame < next_ || frame >= next_ + kChunkFrames) {
        buf_.clear();
        start_ = next_ = frame;
        if (ov_pcm_seek(&vf_, ogg_int64_t(frame)) != 0) return;  // past the end: silence
    } else if (!buf_.empty()) {
        // Keep the last frame: interpolation looks one frame back.
        buf_.erase(buf_.begin(), buf_.end() - std::ptrdiff_t(width));
        start_ = next_ - 1;
    } else {
        start_ = next_;
    }
    char tmp[8192];
    int section = 0;
    size_t added = 0;
    while (added < kChunkFrames) {
        const long n = ov_read(&vf_, tmp, sizeof tmp, 0 /* little-endian */, 2, 1, &section);
        if (n == OV_HOLE) continue;
        if (n <= 0) break;  // the end, or a fault: what is missing plays as silence
        const size_t samples = size_t(n) / 2, at = buf_.size();
        buf_.resize(at + samples);
        std::memcpy(buf_.data() + at, tmp, samples * 2);
        added += samples / width;
    }
    next_ += added;
}

}  // namespace platform
