#pragma once

#include "MonitorScheme/XMLSplit.h"
#include "MonitorScheme/XMLWindow.h"

#include <array>

constexpr size_t XMLTASK_NAME_LEN = 64;
constexpr size_t XMLTASK_DESCRP_LEN = 256;

/// A monitor task: numbered windows and, optionally, the split layout in which they stand.
/// An operation that returns an int gives 0, or -1 when it refused and changed nothing.
class XMLTask
{
public:
    static constexpr int kMaxWindows = 256;

    /// Makes no windows yet. Here and in the setters, a text too long for its field is cut.
    XMLTask(uint32_t id, const char* name, int wndCount, const char* desc, int taskRight);

    uint32_t getId() const { return _id; }
    void setId(uint32_t id) { _id = id; }
    const char* getName() const { return _name; }
    void setName(const char* name);
    const char* getDesc() const { return _desc; }
    void setDesc(const char* desc);
    int getRight() const { return _right; }
    /// As it was given: a file may name a count for which there are no slots.
    int getWndCount() const { return _wndCount; }

    /// Null for an empty slot and for an index outside the slots.
    XMLWindow* getWindow(int idx) const;
    /// Puts the window into the slot of its own index, which must exist and be empty.
    int addWindow(std::unique_ptr<XMLWindow> window);
    /// Sets the count and fills the empty slots below it; deletes no window.
    int createWindows(int count);
    /// Moves the count, making the windows that it gains and deleting those that it loses.
    int changeWindows(int count);
    void clearWindows();

    /// The layout that the task has already, or else a new one without split windows. Null when a value is
    /// below 1 or the layout would be too large.
    XMLSplit* createSplit(int row, int col, int count);
    XMLSplit* getSplit() const { return _split.get(); }
    void clearSplit() { _split.reset(); }

    /// Keeps this task's split layout when the source has none.
    int copy(const XMLTask* srcTask);
    std::unique_ptr<XMLTask> clone() const;

private:
    void FillSlots(int nBegin, int nEnd);

    char _name[XMLTASK_NAME_LEN] = {};
    int _wndCount;
    char _desc[XMLTASK_DESCRP_LEN] = {};
    int _right;
    uint32_t _id;
    std::array<std::unique_ptr<XMLWindow>, kMaxWindows> _windows;
    std::unique_ptr<XMLSplit> _split;
};
