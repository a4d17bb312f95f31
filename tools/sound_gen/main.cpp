// sound_gen: writes a tiny placeholder for every sound name of a list into an asset folder.
// A .wav is a valid PCM file of a short silence; an .mp3 is a few silent MPEG audio frames.
// Usage: sound_gen <sound list> <asset root>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// 0.1 s of 16-bit mono silence at 22050 Hz.
std::vector<std::uint8_t> silentWav() {
    const std::uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::vector<std::uint8_t> b;
    putTag(b, "RIFF");
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);            // PCM
    put16(b, 1);            // mono
    put32(b, rate);
    put32(b, rate * 2);     // byte rate
    put16(b, 2);            // block align
    put16(b, 16);           // bits per sample
    putTag(b, "data");
    put32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// Three MPEG-1 Layer III frames, 128 kbit/s, 44.1 kHz, mono; zero side information
// and main data decode to silence.
std::vector<std::uint8_t> silentMp3() {
    const std::size_t frameBytes = 144 * 128000 / 44100;  // 417, no padding
    std::vector<std::uint8_t> b;
    for (int f = 0; f < 3; ++f) {
        const std::uint8_t header[4] = {0xFF, 0xFB, 0x90, 0xC0};
        b.insert(b.end(), header, header + 4);
        b.resize(b.size() + frameBytes - 4, 0);
    }
    return b;
}

std::string trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sound list> <asset root>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "sound_gen: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto wav = silentWav();
    const auto mp3 = silentMp3();
    int count = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        const std::string name = trim(line);
        if (name.empty()) continue;
        const fs::path ext = fs::path(name).extension();
        if ((ext != ".wav" && ext != ".mp3") || name.find("..") != std::string::npos) {
            std::fprintf(stderr, "%s:%d: not a .wav or .mp3 name: %s\n", argv[1], number,
                         name.c_str());
            return 1;
        }
        const fs::path out = fs::path(argv[2]) / name;
        std::error_code ec;
        fs::create_directories(out.parent_path(), ec);
        const auto& bytes = ext == ".wav" ? wav : mp3;
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "sound_gen: cannot write %s\n", out.string().c_str());
            return 1;
        }
        ++count;
    }
    std::printf("sound_gen: %d sounds\n", count);
    return 0;
}
