// Writes the example saved game shipped under examples/: a variables file
// and a 10,000-byte tree file with a readable character and attribute
// values, every other byte filled from a fixed pseudo-random sequence so the
// files look like real data and any byte the editor disturbed would show.
//
//   mkexample <folder>
#include "savegame/savedgamerecord.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kVarsSize = 4096;
constexpr std::size_t kTreeSize = 10000;
constexpr const char kName[] = "Aldric Venn";
// Strength, Integrity, Will Power, Agility, Endurance, Personality, Speed, Luck.
constexpr uint8_t kValues[savegame::kAttributeCount] = {55, 48, 62, 51, 58, 44, 60, 50};

std::vector<uint8_t> noise(std::size_t size, uint32_t seed)
{
    std::vector<uint8_t> bytes(size);
    uint32_t x = seed;
    for (uint8_t &b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = uint8_t(x >> 24);
    }
    return bytes;
}

bool writeFile(const std::string &path, const std::vector<uint8_t> &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkexample <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];

    std::vector<uint8_t> vars = noise(kVarsSize, 0x4b617276u);
    std::memcpy(vars.data(), kName, sizeof kName);  // with its NUL
    std::vector<uint8_t> tree = noise(kTreeSize, 0x74726565u);
    QByteArray varsBytes(reinterpret_cast<const char *>(vars.data()), qsizetype(vars.size()));
    QByteArray treeBytes(reinterpret_cast<const char *>(tree.data()), qsizetype(tree.size()));
    for (int row = 0; row < savegame::kAttributeCount; ++row)
        savegame::setValueIn(&varsBytes, &treeBytes, savegame::kAttributes[std::size_t(row)], kValues[row]);
    vars.assign(varsBytes.cbegin(), varsBytes.cend());
    tree.assign(treeBytes.cbegin(), treeBytes.cend());

    if (!writeFile(folder + "/savevars.dat", vars) || !writeFile(folder + "/savetree.dat", tree)) {
        std::perror(folder.c_str());
        return 1;
    }
    return 0;
}
