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
#include <array>
#include <atomic>
#include <string_view>
#include <thread>
#include <variant>

namespace AssetJobs {
namespace {

// Builds a list of jobs, each a file name with a function that draws the picture and writes it,
// and works through such a list on several threads. Nothing is drawn while the list is built:
// run() later calls each function with the output folder joined to the name. The functions keep
// their own copies of the path, frame, size or drawing they need, and report failure by returning
// false, which run() turns into a list of file names.
Job frameJob(int path, int frame)
{
    return {AssetNames::frame(path, frame), [path, frame](const std::string& file) {
                const auto p = ParameterMapping::frameParameter(path, frame);
                // Without a parameter for this frame nothing is rendered, and the job counts as
                // failed.
                return p && PngFile::write(JuliaFrame::render(*p), file);
            }};
}

// What each glyph button's picture shows. Which buttons carry a glyph is the
// build's fact (ProjectFacts::GlyphButtons); this only says how each is drawn.
using Drawing = std::variant<PlaybackGlyph::Symbol, SpeedGlyph::Direction>;

struct GlyphDrawing
{
    std::string_view button;
    Drawing drawing;
};

// BPlus is captioned "-" and slows playback down; BMinus, "+", speeds it up.
constexpr std::array<GlyphDrawing, 5> GlyphDrawings{{
    {"BPlay", PlaybackGlyph::Symbol::Play},
    {"BStop", PlaybackGlyph::Symbol::Stop},
    {"BPause", PlaybackGlyph::Symbol::Pause},
    {"BPlus", SpeedGlyph::Direction::Slower},
    {"BMinus", SpeedGlyph::Direction::Faster},
}};

constexpr int drawingsOf(std::string_view button)
{
    int count = 0;
    // Each comparison adds 0 or 1, so a missing button gives 0 and one entered twice gives 2.
    for (const GlyphDrawing& glyph : GlyphDrawings)
        count += glyph.button == button;
    return count;
}

// One drawing for each button of the build's list and none for any other
// button, so that a button added, renamed or dropped there fails here.
constexpr bool eachGlyphButtonIsDrawnOnce()
{
    for (const std::string_view button : ProjectFacts::GlyphButtons) {
        if (drawingsOf(button) != 1)
            return false;
    }
    // The loop cannot see a drawing for an unlisted button; the sizes can: six drawings against
    // five listed buttons fail here.
    return GlyphDrawings.size() == ProjectFacts::GlyphButtons.size();
}
static_assert(eachGlyphButtonIsDrawnOnce(),
              "the renderer's glyph drawings are not those of ProjectFacts::GlyphButtons");

// Meant for names from ProjectFacts::GlyphButtons only: any other would quietly get the first
// drawing, Play.
constexpr Drawing drawingOf(std::string_view button)
{
    for (const GlyphDrawing& glyph : GlyphDrawings) {
        if (glyph.button == button)
            return glyph.drawing;
    }
    return GlyphDrawings.front().drawing; // not reached: checked above
}

bool writeGlyph(PlaybackGlyph::Symbol symbol, const std::string& file)
{
    return PngFile::write(PlaybackGlyph::render(symbol), file);
}

bool writeGlyph(SpeedGlyph::Direction direction, const std::string& file)
{
    const auto indexed = IndexedImage::fromRgb(SpeedGlyph::render(direction));
    // When fromRgb yields no image, the job fails before any file is written.
    return indexed && PngFile::write(*indexed, file);
}

Job glyphJob(const char* button)
{
    return {AssetNames::glyph(button), [drawing = drawingOf(button)](const std::string& file) {
                // The type held in the variant picks the writeGlyph overload.
                return std::visit([&file](auto how) { return writeGlyph(how, file); }, drawing);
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
    for (const char* button : ProjectFacts::GlyphButtons)
        jobs.push_back(glyphJob(button));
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
    // One char a job, not vector<bool>, whose packed bits would make threads writing neighbouring
    // results race.
    std::vector<char> succeeded(jobs.size(), 0);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment gives each index to one thread only, and a thread stops at its
        // first index past the end.
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            succeeded[i] = jobs[i].RenderAndWrite(outputFolder + "/" + jobs[i].FileName) ? 1 : 0;
    };
    std::vector<std::thread> threads;
    // Between one and the number of jobs: 8 threads for 3 jobs become 3, and a threadCount of 0
    // becomes 1.
    const unsigned count
        = std::max(1u, std::min<unsigned>(threadCount, static_cast<unsigned>(jobs.size())));
    // Starts at 1 because the calling thread works too: a count of 4 starts 3 threads.
    for (unsigned t = 1; t < count; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();

    std::vector<std::string> failed;
    // Read only after the joins, so every result is final; names come out in job order, and an
    // empty list means full success.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!succeeded[i])
            failed.push_back(jobs[i].FileName);
    }
    return failed;
}

} // namespace AssetJobs
