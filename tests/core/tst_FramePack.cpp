// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FramePack.h"

#include <QTest>

#include <stdexcept>

using FramePack::FramePixels;
using FramePack::SequencePixels;

namespace {

// Packs small generated frames with FramePack::encode, reads them back through Reader, and checks
// that the pixels survive and that bad input or damaged bytes are refused. The same sample serves
// the round trip and the damage table, so byte offsets worked out for one encoding hold for the
// next. Bad frames must raise std::invalid_argument, damaged packs std::runtime_error.
constexpr int Width = 40;
constexpr int Height = 30;

// Frames with short runs, runs across row ends and a run long enough to need
// several length bytes.
std::vector<SequencePixels> sampleSequences()
{
    std::vector<SequencePixels> sequences(3);
    for (int s = 0; s < 3; ++s) {
        // Sequences get 2, 3 and 4 frames, so mixing up their counts would be noticed.
        for (int f = 0; f < 2 + s; ++f) {
            FramePixels frame(Width * Height);
            for (std::size_t i = 0; i < frame.size(); ++i) {
                // 800 pixels, exactly rows 5 to 24. Outside it the colour changes at every pixel,
                // giving runs of one.
                const bool longRun = i >= 200 && i < 1000;
                // The remainder picks one of five reds, 0 to 200 in steps of 50. For i = 1 in the
                // first frame, 7 % 5 * 50 = 100, giving 0x00640000. With the long run's colour the
                // sample has six colours.
                frame[i] = longRun ? 0x00A2DD00u
                                   : 0x00010000u
                        * static_cast<std::uint32_t>((i * 7 + std::size_t(s) * 3 + std::size_t(f))
                                                     % 5 * 50);
            }
            sequences[std::size_t(s)].push_back(frame);
        }
    }
    return sequences;
}

// Decodes every sequence into a block of its own, frames one after another. The blocks are sized
// beforehand because decodeAll gets bare pointers: sequence 2 needs 4 * 1200 pixels. The
// 0xDEADBEEF fill can't pass for a decoded pixel, whose top byte is 0xFF.
std::vector<std::vector<std::uint32_t>> decode(const std::vector<std::uint8_t>& pack,
                                               const FramePack::Reader& reader)
{
    std::vector<std::vector<std::uint32_t>> blocks;
    std::vector<std::uint32_t*> outputs;
    for (int s = 0; s < reader.sequenceCount(); ++s)
        blocks.emplace_back(std::size_t(reader.frameCount(s)) * Width * Height, 0xDEADBEEFu);
    for (auto& block : blocks)
        outputs.push_back(block.data());
    reader.decodeAll(outputs);
    Q_UNUSED(pack);
    return blocks;
}

} // namespace

class TestFramePack : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        const auto sequences = sampleSequences();
        const auto pack = FramePack::encode(Width, Height, sequences);
        const FramePack::Reader reader(pack);
        QCOMPARE(reader.width(), Width);
        QCOMPARE(reader.height(), Height);
        QCOMPARE(reader.sequenceCount(), 3);
        QCOMPARE(reader.frameCount(2), 4);
        const auto blocks = decode(pack, reader);
        for (std::size_t s = 0; s < sequences.size(); ++s) {
            for (std::size_t f = 0; f < sequences[s].size(); ++f) {
                for (std::size_t i = 0; i < std::size_t(Width * Height); ++i) {
                    // Decoded pixels are opaque, while the sample leaves the top byte 0.
                    const std::uint32_t expected = 0xFF000000u | sequences[s][f][i];
                    if (blocks[s][f * Width * Height + i] != expected)
                        QFAIL(qPrintable(
                            QStringLiteral("sequence %1 frame %2 pixel %3").arg(s).arg(f).arg(i)));
                }
            }
        }
    }

    void refusesWhatItCannotPack()
    {
        std::vector<SequencePixels> wrongSize{{FramePixels(Width * Height - 1)}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 FramePack::encode(Width, Height, wrongSize));
        FramePixels colourful(Width * Height);
        // 1200 different colours, far beyond the 256 a palette may hold.
        for (std::size_t i = 0; i < colourful.size(); ++i)
            colourful[i] = std::uint32_t(i);
        std::vector<SequencePixels> tooManyColours{{colourful}};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 FramePack::encode(Width, Height, tooManyColours));
    }

    void damagedPacksAreRefused_data()
    {
        QTest::addColumn<int>("cut"); // bytes kept from the start; -1 keeps all
        QTest::addColumn<int>("offset"); // byte to overwrite; -1 for none
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("extraByte");
        const auto pack = FramePack::encode(Width, Height, sampleSequences());
        const int size = int(pack.size());
        // Eight bytes of magic, then three four-byte fields, the version at 8 and the width at 12,
        // put the palette count at byte 20.
        const int paletteSize = 8 + 4 * 3;
        QTest::newRow("empty") << 0 << -1 << 0 << false;
        QTest::newRow("cut inside the header") << 10 << -1 << 0 << false;
        QTest::newRow("cut inside the frames") << size / 2 << -1 << 0 << false;
        QTest::newRow("last byte missing") << size - 1 << -1 << 0 << false;
        QTest::newRow("a byte too many") << -1 << -1 << 0 << true;
        QTest::newRow("wrong magic") << -1 << 0 << int('X') << false;
        QTest::newRow("unknown version") << -1 << 8 << 2 << false;
        // The width, 40, fits in its lowest byte, so clearing that byte makes it 0.
        QTest::newRow("zero width") << -1 << 12 << 0 << false;
        // The count is a little-endian u32 at paletteSize: a 1 in its second
        // byte adds 256 to the few colours of the sample.
        QTest::newRow("palette count over 256") << -1 << paletteSize + 1 << 1 << false;
        // The last pixel is a run of one: an index byte, then one length byte. Size - 2 is
        // therefore the index, and 250 lies beyond the six colours.
        QTest::newRow("palette index out of range") << -1 << size - 2 << 250 << false;
    }

    void damagedPacksAreRefused()
    {
        QFETCH(int, cut);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(bool, extraByte);
        auto pack = FramePack::encode(Width, Height, sampleSequences());
        if (offset >= 0)
            pack[std::size_t(offset)] = std::uint8_t(value);
        if (cut >= 0)
            pack.resize(std::size_t(cut));
        if (extraByte)
            pack.push_back(0);
        // Damage may be found while the reader is built or only while decoding, so both stand
        // inside the try. Either way the message must be the same.
        try {
            const FramePack::Reader reader(pack);
            decode(pack, reader);
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), "The built-in pictures are damaged");
            return;
        }
        QFAIL("a damaged pack was decoded");
    }

    void runPastTheFrameIsRefused()
    {
        // One frame of one colour whose single run claims one pixel too many.
        std::vector<SequencePixels> one{{FramePixels(Width * Height, 0x00102030u)}};
        auto pack = FramePack::encode(Width, Height, one);
        // The run length is the last LEB128 value: 1199 = 0xAF 0x09; make it 1200.
        QCOMPARE(pack[pack.size() - 2], std::uint8_t(0xAF));
        // The stored value is the run length less one. 0xB0 0x09 is 48 + 9 * 128 = 1200, so the
        // run claims 1201 pixels of a 1200-pixel frame.
        pack[pack.size() - 2] = 0xB0;
        // Built outside the check, as the pack is still well formed up to here; only decoding can
        // meet the overrun.
        const FramePack::Reader reader(pack);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, decode(pack, reader));
    }
};

QTEST_APPLESS_MAIN(TestFramePack)
#include "tst_FramePack.moc"
