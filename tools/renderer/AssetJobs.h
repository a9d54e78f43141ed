// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

// Every picture the renderer makes, as a list of independent jobs: each job
// renders one picture and writes it to its own file. The jobs share nothing,
// so running them on several threads in any order gives the same files.
namespace AssetJobs {

struct Job
{
    std::string FileName; // relative to the output folder
    std::function<bool(const std::string& path)> RenderAndWrite;
};

std::vector<Job> all();

// Runs `jobs` on up to `threadCount` threads writing below `outputFolder`;
// returns the file names of the jobs that failed, in job order.
std::vector<std::string> run(const std::vector<Job>& jobs, const std::string& outputFolder,
                             unsigned threadCount);

} // namespace AssetJobs
