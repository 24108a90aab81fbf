#pragma once

#include <memory>
#include <string_view>

#include "board/views/ShowPartsFunc.h"
#include "level/LevelTypes.h"

class GemView;

// A gem's look: it dresses a view for one kind of gem, plays the hint and the destruction, and picks the look that
// follows a change of kind. A look frees its view when the destruction has been shown.
class BaseGemViewState : public Object, public std::enable_shared_from_this<BaseGemViewState> {
public:
  using Ptr = std::shared_ptr<BaseGemViewState>;

  virtual void Load(GemPtr shownGem, GemView& shownOn);
  // Comes before every cleanup, destruction and change of kind.
  virtual void TryForceTransformIn() {}
  virtual void ShowHint() {}
  // The destruction of an ordinary gem, of garbage, and of a nut.
  virtual void Blow() {}
  virtual void Blow(const ShowPartsFunc&) {}
  virtual void Blow(const ShowPartsFunc&, Action) {}
  virtual void Cleanup() {}
  virtual Ptr TransformOut() { return shared_from_this(); }

protected:
  // The parts of the view's template.
  Node& Part(std::string_view path) const;
  Node& Show(std::string_view path) const;
  Node& Show(std::string_view path, std::string sprite) const;
  void Hide(std::string_view path) const;

  // Bursts into chips of the gem's colour, which outlast the view.
  void ScatterChips() const;
  void FreeView() const;

  GemPtr gem;
  Ref<GemView> view;
};

class GemViewStateFactory {
public:
  // Null for the kinds that have no look of their own.
  static BaseGemViewState::Ptr CreateState(const GemData& gem);
};
