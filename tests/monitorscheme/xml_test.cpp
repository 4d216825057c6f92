/*
 * Checks how a scheme is read from XML and written back, as a whole, as a fragment that adds or
 * replaces one entry, into a buffer and through files. Most tests start from one complete text or
 * from small fragments built by the helpers, then compare return codes, error messages and the
 * content left behind. Reading comes in a strict form, formStream, and a lenient one,
 * formStreamNoReturn, which demand different attributes.
 */
#include "MonitorScheme/XMLMonitorScheme.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Must match the writer's output byte for byte, down to indentation and the final line break,
// since tests compare it with toString. The order of elements matters as well: other tests change
// the first match of an attribute. Values such as 4294967295 and 4000000000 do not fit a signed
// 32-bit integer.
const std::string kFull = R"(<?xml version="1.0" encoding="UTF-8" ?>
<MonitorScheme>
    <OsdTxt enable="1" posX="2" posY="3" color="4294967295" fontSize="5" font="6" bold="7" transparent="8" bkcolor="9" />
    <Tasks idCreator="12">
        <Task id="7" name="门 &amp; gate" windows="2" text="night" right="3">
            <Split row="1" col="2" count="2">
                <Wnd id="0" enable="0" combine="0" x1="0" y1="0" x2="0" y2="0" />
                <Wnd id="1" enable="1" combine="2" x1="3" y1="4" x2="5" y2="-6" />
            </Split>
            <Window wndNO="1" />
            <Window wndNO="2">
                <Channel id="a" subStream="1" timeSpan="4000000000" presetPos="-1" rotateDegree="90" deviceId="d" no="0" devType="2" text="t" devInfo="i" nodeType="3" />
                <Channel id="b" subStream="0" timeSpan="15" presetPos="0" rotateDegree="0" nodeType="0" />
            </Window>
        </Task>
        <Task id="2" name="bare" windows="0" right="0" />
    </Tasks>
    <Projects>
        <Project name="week" mode="1">
            <ITask id="7" beginTime="1" endTime="2" runtime="3" />
        </Project>
    </Projects>
</MonitorScheme>
)";

const char* const kParseFailure = "Document Parse Data Failed, Maybe Invalid XML Format";

std::string Scheme(const std::string& strContent)
{
    return "<MonitorScheme>" + strContent + "</MonitorScheme>";
}

// The idCreator of 9 also reaches the scheme when such a text is used as a fragment.
std::string Tasks(const std::string& strTasks)
{
    return Scheme("<Tasks idCreator='9'>" + strTasks + "</Tasks>");
}

std::string Projects(const std::string& strProjects)
{
    return Scheme("<Projects>" + strProjects + "</Projects>");
}

std::string OneTask(const std::string& strContent)
{
    return Tasks("<Task id='1' name='t' windows='2'>" + strContent + "</Task>");
}

TEST(SchemeXml, EveryValueSurvivesReadingAndWriting)
{
    XMLMonitorScheme scheme;
    ASSERT_EQ(scheme.formStream(kFull.c_str()), 0);
    EXPECT_EQ(scheme.toString(), kFull);
    // Numbering goes on from the idCreator of 12 that was read, not from the highest task id, 7.
    EXPECT_EQ(scheme.addTask("next", 0, "")->getId(), 13U);
    // Windows are numbered from 1 in the XML and from 0 in the model, so wndNO="2" is slot 1.
    EXPECT_STREQ(scheme.getTask(7U)->getWindow(1)->firstChannel()->_osdText, "t");
}

TEST(SchemeXml, WithoutTasksNotEvenTheIdCreatorIsWritten)
{
    XMLMonitorScheme scheme;
    // Id 1 has been handed out by now, so the counter has moved although no task is left to write.
    scheme.delTask(scheme.addTask("gone", 0, "")->getId());
    EXPECT_EQ(scheme.toString(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MonitorScheme />\n");
}

TEST(SchemeXml, AMissingAttributeIsNamedAndWhatCameBeforeItStays)
{
    struct Case
    {
        // Searched for in the text, where the first match counts. The value is included when the
        // name alone would match too early: windows="0" passes over task 7 and hits task 2.
        const char* szWritten;
        const char* szName;
        // Whether formStreamNoReturn fails as well when the attribute is missing.
        bool bLenientNeedsIt;
        // A task counts as soon as its own attributes are read: a fault inside task 7 leaves 1,
        // and so does one in the attributes of task 2. Once the projects are reached it is 2.
        size_t nTasksLeft;
    };
    std::string strWithIds = kFull;
    // Lenient reading requires a project id, which the full text lacks. Without this one, every
    // lenient call below would fail.
    strWithIds.insert(strWithIds.find("name=\"week\""), "id=\"4\" ");
    for (const Case& c : {Case{"bold=", "bold", false, 0},
                          {"idCreator=", "idCreator", false, 0},
                          {"windows=\"0\"", "windows", true, 1},
                          {"col=", "col", false, 1},
                          {"x2=", "x2", false, 1},
                          {"wndNO=", "wndNO", true, 1},
                          {"timeSpan=", "timeSpan", true, 1},
                          {"presetPos=", "presetPos", false, 1},
                          {"name=\"week\"", "name", true, 2},
                          {"endTime=", "endTime", true, 2}}) {
        SCOPED_TRACE(c.szName);
        std::string strText = strWithIds;
        // The prefix renames the attribute, so bold= becomes other_bold= and is no longer found,
        // while the text stays well formed.
        strText.insert(strText.find(c.szWritten), "other_");
        XMLMonitorScheme scheme;
        EXPECT_EQ(scheme.formStream(strText.c_str()), XML_ERROR_NO_ATTRIBUTE);
        EXPECT_EQ(scheme.getErrorMsg(), std::string("Not Found Attribute=[") + c.szName + "]");
        EXPECT_EQ(scheme.tasks().size(), c.nTasksLeft);
        EXPECT_EQ(scheme.formStreamNoReturn(strText.c_str()), c.bLenientNeedsIt ? XML_ERROR_NO_ATTRIBUTE : 0);
    }
    EXPECT_EQ(XMLMonitorScheme().formStreamNoReturn(kFull.c_str()),
              XML_ERROR_NO_ATTRIBUTE); // the project's id
}

TEST(SchemeXml, AnUnreadableTextEmptiesTheSchemeButKeepsTheOsdSettings)
{
    for (const auto& [szText, nCode, szError] :
         {std::tuple("<Other/>", XML_ERROR_NO_ROOT, "Not Found Root Node"),
          std::tuple("<MonitorScheme>", XML_ERROR_FAILED, kParseFailure)}) {
        XMLMonitorScheme scheme;
        // Filled first, so that it shows what each failure removes. A null pointer is turned down
        // before anything is cleared, whereas an unreadable text clears tasks and projects first.
        scheme.formStream(kFull.c_str());
        EXPECT_EQ(scheme.formStream(nullptr), XML_ERROR_INVALID_PARAM);
        EXPECT_EQ(scheme.toString(), kFull);
        EXPECT_EQ(scheme.formStream(szText), nCode);
        EXPECT_STREQ(scheme.getErrorMsg(), szError);
        EXPECT_TRUE(scheme.tasks().empty() && scheme.projects().empty());
        EXPECT_EQ(scheme.getOsdTxt()._bkColor, 9U);
    }
}

TEST(SchemeXml, SomeMissingValuesRepeatTheOneBefore)
{
    XMLMonitorScheme scheme;
    // Each second element leaves out something that the first one gives. Window id 2 lies beyond
    // the 1 x 2 cells of the split, and reading still succeeds.
    const std::string strText = Scheme(R"(
        <Tasks><Task id='1' name='a' windows='0' right=' +5x'/><Task id='2' name='b' windows='1'>
            <Split row='1' col='2' count='1'><Wnd id='1' x1='7'/><Wnd y1='8' enable='2'/><Wnd id='2'/></Split>
            <Window wndNO='1'><Channel id='a' subStream='0' timeSpan='0' presetPos='4'/>
                              <Channel id='b' subStream='0' timeSpan='0'/></Window></Task></Tasks>
        <Projects><Project name='p' id='0'><ITask id='1' beginTime='0' endTime='0' runtime='6'/>
                                           <ITask id='2' beginTime='0' endTime='0'/></Project></Projects>)");
    ASSERT_EQ(scheme.formStreamNoReturn(strText.c_str()), 0);
    const XMLTask& task = *scheme.getTask(2U);
    // Task 2 has no right and takes over the 5 of task 1, where " +5x" was read past the blank and
    // the sign up to the first character that is no digit.
    EXPECT_EQ(task.getRight(), 5);
    // The second Wnd repeats id 1 and so overwrites the first. Its coordinates do not carry over:
    // x1 falls back from 7 to 0. An enable of 2 comes out as 0.
    EXPECT_THAT(scheme.toString(), HasSubstr(R"(<Wnd id="1" enable="0" combine="0" x1="0" y1="8")"));
    EXPECT_EQ(task.getWindow(0)->channels().at(1)->_presetPos, 4);
    EXPECT_EQ(scheme.getProject("p")->taskItems().at(1)->_runTime, 6U);
}

TEST(SchemeXml, WindowsOutsideTheCountArePassedOverAndThoseOfOneNumberJoin)
{
    std::string strWindows;
    // With two windows only 1 and 2 are valid. Subtracting 1 from -2147483648 to get a slot would
    // overflow an int, so the range has to be checked before. Number 2 comes twice, and both
    // channels land in slot 1 although their ids are equal.
    for (const std::string strNumber : {"0", "2", "3", "-2147483648", "2"})
        strWindows += "<Window wndNO='" + strNumber + "'><Channel id='" + std::string(70, 'c') +
                      "' subStream='0' timeSpan='0' presetPos='0'/></Window>";
    XMLMonitorScheme scheme;
    ASSERT_EQ(scheme.formStream(OneTask(strWindows).c_str()), 0);
    const XMLTask& task = *scheme.firstTask();
    EXPECT_TRUE(task.getWindow(0)->channels().empty());
    ASSERT_EQ(task.getWindow(1)->channels().size(), 2U);
    EXPECT_EQ(task.getWindow(1)->firstChannel()->_id, std::string(63, 'c'));
}

TEST(SchemeXml, ATextCannotExhaustTheStackOrTheMemory)
{
    std::string strDeep = "<MonitorScheme>";
    for (int i = 0; i < 200'000; ++i)
        strDeep += "<a>";
    std::string strManyWindows;
    std::string strManySplits;
    // The cost lies in the sum: 2000 tasks of 256 windows make 512,000 windows, and 2000 splits of
    // 99 x 99 make 19,602,000 cells, from a short text. A limit per task alone would not stop
    // that.
    for (int i = 0; i < 2000; ++i) {
        strManyWindows += "<Task id='1' name='' windows='256'/>";
        strManySplits += "<Task id='1' name='' windows='0'><Split row='99' col='99' count='1'/></Task>";
    }
    for (const std::string& strText : {strDeep, OneTask("<Split row='65536' col='65536' count='1'/>"),
                                       Tasks(strManyWindows), Tasks(strManySplits)}) {
        XMLMonitorScheme scheme;
        EXPECT_EQ(scheme.formStream(strText.c_str()), XML_ERROR_FAILED);
        EXPECT_STREQ(scheme.getErrorMsg(), kParseFailure);
    }
}

TEST(SchemeXml, FragmentsAddAndReplaceTasksById)
{
    XMLMonitorScheme scheme;
    scheme.formStream(kFull.c_str());
    // A fragment without tasks is no error and returns 0; otherwise the id of the added task comes
    // back. The project without a name raises no complaint either.
    EXPECT_EQ(scheme.addTask(Projects("<Project/>").c_str()), 0);
    EXPECT_EQ(scheme.addTask(Tasks("<Task id='30' name='c' windows='1'/>").c_str()), 30);
    // The fragment's idCreator replaces the 12 of the scheme, and adding task 30 does not raise
    // it.
    EXPECT_EQ(scheme.getTaskId(), 9U);
    // The name is missing, so the replacement fails. Task 2 is not lost by it, as the count of 3
    // below includes it.
    EXPECT_EQ(scheme.ModifyTask(Tasks("<Task id='2' windows='1'/>").c_str()), XML_ERROR_NO_ATTRIBUTE);
    EXPECT_EQ(scheme.ModifyTask(Tasks("<Task id='7' name='new' windows='1'/>").c_str()), 7);
    EXPECT_EQ(scheme.tasks().size(), 3U);
    EXPECT_STREQ(scheme.getTask(7U)->getName(), "new");
    // Replacing task 7 also removes its items from the projects, as a deletion does, even though
    // the new task has the same id.
    EXPECT_TRUE(scheme.getProject("week")->taskItems().empty());
}

TEST(SchemeXml, FragmentsAddAndReplaceProjectsById)
{
    XMLMonitorScheme scheme;
    std::string strOldName;
    // Both projects are added, and the id of the last one is returned.
    EXPECT_EQ(
        scheme.addProject(Projects("<Project name='a' id='3'/><Project name='b' id='4'/>").c_str(), false),
        4);
    EXPECT_EQ(scheme.ModifyProject(Projects("<Project name='c' id='3' mode='2'/>").c_str(), strOldName), 3);
    EXPECT_EQ(strOldName, "a");
    EXPECT_EQ(scheme.projects().size(), 2U);
    EXPECT_EQ(scheme.getProject(3U)->getMode(), 2);
    EXPECT_EQ(scheme.ModifyProject("<Other/>", strOldName), XML_ERROR_NO_ROOT);
}

TEST(SchemeXml, ABufferGetsAsMuchAsFits)
{
    XMLMonitorScheme scheme;
    scheme.formStream(kFull.c_str());
    // One byte goes to the terminator: size 1 yields an empty string, the exact text size loses
    // the last character, and two more hold everything with a byte to spare.
    for (const size_t nSize : {size_t{1}, kFull.size(), kFull.size() + 2}) {
        std::vector<char> buffer(nSize, '?');
        int nLength = -1;
        EXPECT_EQ(scheme.toStream(buffer.data(), static_cast<int>(nSize), nLength), 0);
        // Taking one byte beyond nLength checks the terminator along with the text.
        EXPECT_EQ(std::string(buffer.data(), nLength + 1), kFull.substr(0, nSize - 1) + '\0');
    }
    char cUnused = 0;
    int nLength = 0;
    EXPECT_EQ(scheme.toStream(&cUnused, 0, nLength), XML_ERROR_FAILED);
    EXPECT_EQ(scheme.toStream(nullptr, 9, nLength), XML_ERROR_INVALID_PARAM);
}

TEST(SchemeXml, FilesHoldTheSameTextAndTheirFailuresAreReported)
{
    const TempDir dir;
    XMLMonitorScheme scheme;
    WriteFile(dir.Path("in.xml"), kFull);
    EXPECT_EQ(scheme.loadFile(dir.Path("in.xml").c_str()), 0);
    EXPECT_EQ(scheme.saveFile(dir.Path("out.xml").c_str()), 0);
    EXPECT_EQ(ReadFile(dir.Path("out.xml")), kFull);

    // On Linux this device can be opened, but writing to it fails for lack of space. The error may
    // surface only when buffered data is flushed, so a successful open proves nothing.
    EXPECT_EQ(scheme.saveFile("/dev/full"), XML_ERROR_FAILED);
    EXPECT_STREQ(scheme.getErrorMsg(), "Save File Failed");
    EXPECT_EQ(scheme.loadFile(dir.Path("").c_str()), XML_ERROR_FAILED);
    EXPECT_STREQ(scheme.getErrorMsg(), "Load File Failed");
    // A failed load empties the scheme, just as an unreadable text does.
    EXPECT_TRUE(scheme.tasks().empty());
}

} // namespace
