#pragma once
// What the language chooser needs of the intro screen, which lives in a layer above this library:
// the screen's component implements it beside its component base.

class IIntroScreen {
 public:
  virtual ~IIntroScreen() = default;
  virtual void Hide() = 0;
};
