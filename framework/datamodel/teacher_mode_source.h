#pragma once
// Whatever holds the teacher-mode flag at run time: the settings controller implements it, so the data
// classes can ask the live world for the flag without knowing the logic that keeps it.

namespace Common::DataModel {

class TeacherModeSource {
 public:
  virtual ~TeacherModeSource() = default;
  virtual bool TeacherModeOn() const = 0;
};

}  // namespace Common::DataModel
