/*
 * Times how the library loads, fetches and walks a simulated tree of 10,000 devices, and weighs
 * the heap it keeps afterwards. Site makes the library calls, while Recipe replays the fetched
 * document through pugixml alone to give a floor. Growth has no such floor: it sets the full site
 * against one a tenth of its size, so its ratio shows how the cost rises with the tree. Failed
 * calls and wrong camera counts end the program instead of yielding a figure.
 */
#include "support/Client.h"

#include <Calyx/SimOrganisation.h>

#include <pugixml.hpp>

namespace {

using bench::kTimeoutMs;
using bench::Require;

// The report texts spell out the product, 10,000 * 10 = 100,000 channels, so they must change
// along with these two.
constexpr int kDevices = 10000;
constexpr int kCameras = 10;

/// An instance whose platform delivers a tree of nDevices recorders.
struct Site : bench::Client
{
    // The base class has already logged in here; the tree only has to be in place before the first
    // Load.
    explicit Site(int nDevices)
    {
        Orvex::sim::SetOrganisation(*platform, Orvex::sim::LargeOrganisation(nDevices, kCameras));
    }

    int32_t Load() const
    {
        int32_t nLen = 0;
        Require(ORVEX_LoadDGroupInfo(h, nLen, kTimeoutMs) == 0, "load");
        return nLen;
    }

    /// The buffer is the application's, so it is made once and not timed.
    void LoadAndFetch(std::string& xml) const
    {
        // The load has to come first, as it gives the length to fetch. When the length is the same
        // as last time, resize does nothing and the buffer is reused.
        const int32_t nLen = Load();
        xml.resize(nLen);
        Require(ORVEX_GetDGroupStr(h, xml.data(), nLen, kTimeoutMs) == 0, "fetch");
    }

    /// Fills every department at and below szCoding, and gives the number of cameras seen.
    size_t Walk(const char* szCoding) const
    {
        // Asks for the counts first, because they size the three arrays that the second call
        // fills.
        Get_Dep_Count_Info_t counts{};
        tevo::CopyText(counts.szCoding, szCoding);
        Require(ORVEX_GetDGroupCount(h, &counts) == 0, "count");

        std::vector<Dep_Info_t> children(counts.nDepCount);
        std::vector<Device_Info_Ex_t> devices(counts.nDeviceCount);
        std::vector<Enc_Channel_Info_Ex_t> cameras(counts.nChannelCount);
        Get_Dep_Info_Ex_t query{"",
                                counts.nDepCount,
                                children.data(),
                                counts.nDeviceCount,
                                devices.data(),
                                counts.nChannelCount,
                                cameras.data()};
        tevo::CopyText(query.szCoding, szCoding);
        Require(ORVEX_GetDGroupInfoEx(h, &query) == 0, "fill");

        // Starts with the department's own cameras and adds those of each child. A department
        // without children ends the recursion. The arrays of a level stay allocated until its
        // children are done.
        size_t nCameras = query.nChannelCount;
        for (const Dep_Info_t& child : children)
            nCameras += Walk(child.szCoding);
        return nCameras;
    }
};

/// A document as a flat list of finished texts, so that building it again costs pugixml's work and no other.
class Recipe
{
public:
    // The text is moved into the member before parsing, because pugixml then leaves names and
    // values as pointers into that buffer. They stay valid when the parsed document is destroyed
    // at the end of the constructor.
    explicit Recipe(std::string xml) : m_texts(std::move(xml))
    {
        pugi::xml_document parsed;
        Require(parsed.load_buffer_inplace(m_texts.data(), m_texts.size()), "parse");
        Record(parsed.document_element());
    }

    std::string BuildAndPrint() const
    {
        pugi::xml_document document;
        // Added by hand, as the steps begin at the document element and do not hold the
        // declaration.
        pugi::xml_node declaration = document.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "utf-8";
        pugi::xml_node node = document;
        // Replays the steps with node as a cursor. For <a x="1"><b/></a> the steps are a, x=1, b,
        // end, end: the cursor goes down to a, sets x there, goes down to b, then back up to a and
        // to the document.
        for (const auto& [szName, szValue] : m_steps) {
            if (szValue)
                node.append_attribute(szName) = szValue;
            else
                node = szName ? node.append_child(szName) : node.parent();
        }
        Printer printer;
        document.print(printer);
        // A member is not moved on return by itself; without std::move the floor would also pay
        // for a copy of the whole text.
        return std::move(printer.text);
    }

private:
    struct Printer : pugi::xml_writer
    {
        void write(const void* pData, size_t nSize) override
        {
            text.append(static_cast<const char*>(pData), nSize);
        }
        std::string text;
    };

    // Attributes are recorded before children, since the replay gives an attribute to whichever
    // element the cursor is on.
    void Record(pugi::xml_node element)
    {
        m_steps.emplace_back(element.name(), nullptr);
        for (const pugi::xml_attribute attribute : element.attributes())
            m_steps.emplace_back(attribute.name(), attribute.value());
        for (const pugi::xml_node child : element)
            Record(child);
        m_steps.emplace_back(nullptr, nullptr);
    }

    // Must not change or move to another object once the steps are recorded.
    std::string m_texts; // parsed in place: the steps point into it
    std::vector<std::pair<const char*, const char*>>
        m_steps; // attribute; element without a value; end without both
};

template <class Work>
bench::Body Repeat(Work work)
{
    return [work](benchmark::State& state) {
        for (auto _ : state)
            work();
    };
}

bench::Pair InMilliseconds(bench::Pair nanoseconds)
{
    return {nanoseconds.measured / 1e6, nanoseconds.floor / 1e6};
}

void LoadAndFetch()
{
    const Site site(kDevices);
    std::string xml;
    // Untimed: it gives Recipe its document and brings the buffer to its final size.
    site.LoadAndFetch(xml);
    const Recipe recipe(xml);
    // Proves that the floor does the same printing work. Anything that the steps cannot hold, such
    // as text between tags, would show here.
    Require(recipe.BuildAndPrint() == xml, "the floor prints another document");

    const Orvex::tagLoadOrgGroupInfo tree = Orvex::sim::LargeOrganisation(kDevices, kCameras);
    const auto floor = [&] {
        // The floor pays for one copy of the tree, one build and one print. DoNotOptimize keeps
        // the compiler from dropping results that nobody reads.
        Orvex::tagLoadOrgGroupInfo copy = tree;
        benchmark::DoNotOptimize(copy);
        benchmark::DoNotOptimize(recipe.BuildAndPrint());
    };
    bench::ReportAtMost(
        "load and fetch of 100,000 channels / copy, build, print",
        InMilliseconds(bench::Measure(Repeat([&] { site.LoadAndFetch(xml); }), Repeat(floor))), "ms", 1.5);
}

void Growth()
{
    const Site large(kDevices);
    const Site small(kDevices / 10);
    const auto load = [](const Site& site) { return Repeat([&site] { site.Load(); }); };
    // Ten times the channels give a ratio of about 10 if the cost is linear and about 100 if it is
    // quadratic, so 15 tells them apart.
    bench::ReportAtMost("load of 100,000 channels / of 10,000",
                        InMilliseconds(bench::Measure(load(large), load(small))), "ms", 15);

    const auto walk = [](const Site& site, size_t nDevices) {
        return Repeat([&site, nDevices] {
            Require(site.Walk("001") == nDevices * kCameras, "the walk missed cameras");
        });
    };
    bench::ReportAtMost("walk of 100,000 channels / of 10,000",
                        InMilliseconds(bench::Measure(walk(large, kDevices), walk(small, kDevices / 10))),
                        "ms", 15);
}

// Counts only what is still allocated when work returns. The readings are subtracted as doubles,
// so a heap that shrank gives a negative figure instead of wrapping around.
template <class Work>
double MebibytesKeptBy(Work work)
{
    const auto before = static_cast<double>(bench::HeapInUse());
    work();
    return (static_cast<double>(bench::HeapInUse()) - before) / (1 << 20);
}

void Memory()
{
    const Orvex::tagLoadOrgGroupInfo tree = Orvex::sim::LargeOrganisation(kDevices, kCameras);
    Orvex::tagLoadOrgGroupInfo copy;
    // The copy is declared outside the lambda so that it still exists at the second reading.
    const double floor = MebibytesKeptBy([&] { copy = tree; });

    const Site site(kDevices);
    const double held = MebibytesKeptBy([&] {
        // Local to the lambda, so the application's buffer is freed before the second reading and
        // only what the instance keeps is counted.
        std::string xml;
        site.LoadAndFetch(xml);
    });
    bench::ReportAtMost("heap held after the fetch / one copy of the tree", {held, floor}, "MiB", 1.3);
}

} // namespace

int main()
{
    LoadAndFetch();
    Growth();
    Memory();
}
