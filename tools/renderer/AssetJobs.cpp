// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/renderer/AssetJobs.h"

#include "ProjectFacts.h"
#include "assets/AssetNames.h"
#include "core/PointTrack.h"
#include "render/AppIcon.h"
#include "render/JuliaFrame.h"
#include "render/ParameterMapping.h"
#include "render/PathPicture.h"
#include "render/PlaybackGlyph.h"
#include "render/SpeedGlyph.h"
#include "tools/renderer/PngFile.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace AssetJobs {
namespace {

Job frameJob(int path, int frame)
{
    return {AssetNames::frame(path, frame), [path, frame](const std::string& file) {
                const auto p = ParameterMapping::frameParameter(path, frame);
                return p && PngFile::write(JuliaFrame::render(*p), file);
            }};
}

Job playbackGlyphJob(const char* button, PlaybackGlyph::Symbol symbol)
{
    return {AssetNames::glyph(button), [symbol](const std::string& file) {
                return PngFile::write(PlaybackGlyph::render(symbol), file);
            }};
}

Job speedGlyphJob(const char* button, SpeedGlyph::Direction direction)
{
    return {AssetNames::glyph(button), [direction](const std::string& file) {
                const auto indexed = IndexedImage::fromRgb(SpeedGlyph::render(direction));
                return indexed && PngFile::write(*indexed, file);
            }};
}

} // namespace

std::vector<Job> all()
{
    std::vector<Job> jobs;
    // The path picture first: it is the longest single job.
    jobs.push_back({AssetNames::PathPicture, [](const std::string& file) {
                        return PngFile::write(PathPicture::render(), file);
                    }});
    for (int path = 0; path < static_cast<int>(PointTrack::PathCount); ++path) {
        const auto frames
            = static_cast<int>(PointTrack::FrameCounts[static_cast<std::size_t>(path)]);
        for (int frame = 0; frame < frames; ++frame)
            jobs.push_back(frameJob(path, frame));
    }
    jobs.push_back(playbackGlyphJob("BPlay", PlaybackGlyph::Symbol::Play));
    jobs.push_back(playbackGlyphJob("BStop", PlaybackGlyph::Symbol::Stop));
    jobs.push_back(playbackGlyphJob("BPause", PlaybackGlyph::Symbol::Pause));
    // BPlus is captioned "-" and slows playback down; BMinus, "+", speeds it up.
    jobs.push_back(speedGlyphJob("BPlus", SpeedGlyph::Direction::Slower));
    jobs.push_back(speedGlyphJob("BMinus", SpeedGlyph::Direction::Faster));
    for (const int size : ProjectFacts::IconSizes) {
        jobs.push_back({AssetNames::icon(size), [size](const std::string& file) {
                            return PngFile::write(AppIcon::render(size), file);
                        }});
    }
    return jobs;
}

std::vector<std::string> run(const std::vector<Job>& jobs, const std::string& outputFolder,
                             unsigned threadCount)
{
    std::vector<char> succeeded(jobs.size(), 0);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            succeeded[i] = jobs[i].RenderAndWrite(outputFolder + "/" + jobs[i].FileName) ? 1 : 0;
    };
    std::vector<std::thread> threads;
    const unsigned count
        = std::max(1u, std::min<unsigned>(threadCount, static_cast<unsigned>(jobs.size())));
    for (unsigned t = 1; t < count; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();

    std::vector<std::string> failed;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!succeeded[i])
            failed.push_back(jobs[i].FileName);
    }
    return failed;
}

} // namespace AssetJobs
