// Reading and writing a TV wall scheme with a camera on every pane, against pugixml alone on the same
// document.

#include "Common/XmlWriters.h"
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "support/Report.h"

#include <malloc.h>

#include <climits>
#include <variant>

namespace {

// The report texts repeat these sizes as plain words, 256 screens of 16 panes and 1024 for the
// grown scheme.
constexpr int kScreens = 256;
constexpr int kPanesPerSide = 4;
constexpr int kPanes = kPanesPerSide * kPanesPerSide;
constexpr int kGrowth = 4;
constexpr std::pair<int, int> kEveryTask{-1, -1};

// Builds one task with a row of nScreens screens, each with 16 panes and one channel per pane; 256
// screens give 4,096 channels.
TVWallMonitorScheme MakeScheme(int nScreens)
{
    TVWallMonitorScheme scheme;
    TVWallTask& task = *scheme.addTask("Wall", nScreens, 1, 0, 0);
    for (int nScreen = 0; nScreen < nScreens; ++nScreen) {
        TVWallScreenTV& screen = *task.getScreenTV(nScreen);
        TVWallScreenTVInfo screenInfo;
        CopyText(screenInfo.decodeId, "1000001");
        screenInfo.splitNum = kPanes;
        screenInfo.screenId = nScreen;
        screen.setTVWallScreenTVInfo(screenInfo);
        // Has to come before the loop, which fetches each pane with getSubTv.
        screen.createSubTv(kPanes);
        for (int nPane = 0; nPane < kPanes; ++nPane) {
            TVWallSubTVInfo paneInfo;
            paneInfo.width = paneInfo.height = 100.0F / kPanesPerSide;
            // Panes are numbered row by row. Each is 25 wide and high, so pane 6 is in column 2 of
            // row 1, at left 50 and top 25.
            paneInfo.left = paneInfo.width * (nPane % kPanesPerSide);
            paneInfo.top = paneInfo.height * (nPane / kPanesPerSide);
            screen.getSubTv(nPane)->setSubTVInfo(paneInfo);

            TVWallAddChannelInfo channel;
            channel.strDevId = std::to_string(2000000 + nScreen);
            // Makes every channel different: pane 5 of screen 3 gets "2000003$1$0$5".
            channel.strId = channel.strDevId + "$1$0$" + std::to_string(nPane);
            screen.getSubTv(nPane)->addChannel(channel);
        }
    }
    return scheme;
}

/// The floor of writing has every name and value ready, numbers as integers, and only hands them to pugixml.
struct Element
{
    // Copies the tree but not its strings, so the parsed document must outlive the element.
    explicit Element(pugi::xml_node node) : szName(node.name())
    {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Only a text that comes back unchanged is kept as an integer: "25" is, while "25.5"
            // and "007" stay texts. Otherwise the floor would print something else.
            if (std::to_string(attribute.as_int()) == attribute.value())
                attributes.emplace_back(attribute.name(), attribute.as_int());
            else
                attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : node)
            children.emplace_back(child);
    }

    void AppendTo(pugi::xml_node parent) const
    {
        pugi::xml_node node = parent.append_child(szName);
        // The visit picks pugixml's assignment by the stored type, so integers are formatted while
        // the floor is timed, as they would be in a real writer.
        for (const auto& attribute : attributes)
            std::visit([&](auto value) { node.append_attribute(attribute.first) = value; }, attribute.second);
        for (const Element& child : children)
            child.AppendTo(node);
    }

    const char* szName;
    std::vector<std::pair<const char*, std::variant<int, const char*>>> attributes;
    std::vector<Element> children;
};

// The work returns whether it succeeded, and this is checked in every iteration, so a failing read
// or write cannot pass for a fast one.
template <class Work>
bench::Body Repeat(Work work)
{
    return [work](benchmark::State& state) {
        for (auto _ : state)
            bench::Require(work(), "the scheme was not read or written");
    };
}

// Refers to the caller's text. Each iteration reads into a new scheme, so making and destroying it
// is part of the time.
bench::Body Reading(const std::string& strText)
{
    return Repeat([&strText] { return TVWallMonitorScheme().fromStream(strText.c_str(), false) == 0; });
}

bench::Body Writing(const TVWallMonitorScheme& scheme)
{
    return Repeat([&scheme] { return !scheme.toString(kEveryTask).empty(); });
}

void Report(const char* szWhat, const bench::Body& measured, const bench::Body& floor, double target)
{
    const bench::Pair times = bench::Measure(measured, floor);
    // Nanoseconds to microseconds for both figures, which leaves the ratio as it was.
    bench::ReportAtMost(szWhat, {times.measured / 1000, times.floor / 1000}, "us", target);
}

} // namespace

int main()
{
    // Freed memory stays in the process, for library and floor alike. Otherwise whichever of them happens to
    // cross one of malloc's thresholds is measured on its page faults.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0);

    const TVWallMonitorScheme scheme = MakeScheme(kScreens);
    // Serves both as the input for reading and as the source of the floor's elements.
    const std::string strText = scheme.toString(kEveryTask);
    Report("wall scheme: read 256 screens of 16 panes", Reading(strText),
           Repeat([&] { return bool(pugi::xml_document().load_string(strText.c_str())); }), 3);

    // Has to live as long as root, which points into it.
    pugi::xml_document parsed;
    parsed.load_string(strText.c_str());
    const Element root(parsed.document_element());
    const auto buildAndPrint = [&root] {
        pugi::xml_document doc;
        root.AppendTo(doc);
        tevo::pugi::xml_string_writer writer;
        doc.print(writer);
        return std::move(writer.m_result);
    };
    // Skips the first line, which the floor does not build because root starts at the document
    // element. Without a line break, npos + 1 is 0 and the whole text would be compared.
    bench::Require(buildAndPrint() == strText.substr(strText.find('\n') + 1),
                   "the floor prints another text");
    Report("wall scheme: write 256 screens of 16 panes", Writing(scheme),
           Repeat([&] { return !buildAndPrint().empty(); }), 3);

    // Linear growth gives a ratio of 4, and a little more as the document outgrows the caches; quadratic
    // gives 16.
    const TVWallMonitorScheme large = MakeScheme(kScreens * kGrowth);
    const std::string strLarge = large.toString(kEveryTask);
    // Here the floor is the library itself on the smaller scheme. The target is 4 * 1.5 = 6, which
    // leaves room above linear growth and stays well below the 16 of quadratic growth.
    Report("wall scheme: read 1024 screens against 256", Reading(strLarge), Reading(strText), kGrowth * 1.5);
    Report("wall scheme: write 1024 screens against 256", Writing(large), Writing(scheme), kGrowth * 1.5);
}
