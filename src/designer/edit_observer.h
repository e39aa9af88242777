#pragma once

#include <cstdint>

namespace designer {

// Told when the fields show a question of the store afresh and when they were written back
// into it: the two moments the undo history needs to know of.
class EditObserver {
  public:
    virtual void fieldsLoaded() = 0;
    virtual void fieldsWrittenBack(std::int32_t n) = 0;

  protected:
    EditObserver() = default;
    EditObserver(const EditObserver&) = default;
    EditObserver& operator=(const EditObserver&) = default;
    ~EditObserver() = default;
};

}  // namespace designer
