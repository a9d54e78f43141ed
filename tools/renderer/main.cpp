// SPDX-License-Identifier: GPL-3.0-or-later
// trelvane-render <output-folder>
//
// Renders every built-in picture of Trelvane (the frames of the four paths,
// the path picture, the button glyphs and the application icon) into the
// given folder, normally the repository's assets/. The output depends only on
// the code: the same files on every run, whatever the number of threads.

#include "tools/renderer/AssetJobs.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argc > 0 ? argv[0] : "trelvane-render");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<AssetJobs::Job> jobs = AssetJobs::all();
    const std::vector<std::string> failed
        = AssetJobs::run(jobs, argv[1], std::thread::hardware_concurrency());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    for (const std::string& name : failed)
        std::fprintf(stderr, "could not write %s/%s\n", argv[1], name.c_str());
    std::printf("%zu of %zu pictures written to %s in %.2f s\n", jobs.size() - failed.size(),
                jobs.size(), argv[1], elapsed.count());
    return failed.empty() ? 0 : 1;
}
