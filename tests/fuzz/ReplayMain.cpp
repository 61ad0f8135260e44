// Runs a fuzz harness over files instead of under libFuzzer: every regular file of each folder
// given (and every file given by name) goes to LLVMFuzzerTestOneInput once, in name order, so CI
// replays the committed corpus with the normal compiler. A crash ends the program as it would
// end the fuzzer; a folder without files is an error, so a misplaced corpus cannot pass unseen.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s corpus-folder-or-file ...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i)
    {
        const fs::path given(argv[i]);
        std::error_code error;
        if (fs::is_directory(given, error))
        {
            std::vector<fs::path> files;
            for (const fs::directory_entry& entry : fs::directory_iterator(given, error))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            if (files.empty())
            {
                std::fprintf(stderr, "replay: no input files in %s\n", given.c_str());
                return 2;
            }
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        }
        else if (fs::is_regular_file(given, error))
        {
            inputs.push_back(given);
        }
        else
        {
            std::fprintf(stderr, "replay: %s is neither a folder nor a file\n", given.c_str());
            return 2;
        }
    }

    for (const fs::path& path : inputs)
    {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof())
        {
            std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
            return 2;
        }
        std::printf("replay: %s (%zu bytes)\n", path.c_str(), bytes.size());
        std::fflush(stdout);
        // libFuzzer never passes a null pointer, not even for an empty input.
        static const std::uint8_t kNoBytes = 0;
        LLVMFuzzerTestOneInput(bytes.empty() ? &kNoBytes : reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               bytes.size());
    }
    std::printf("replay: %zu inputs ran\n", inputs.size());
    return 0;
}
