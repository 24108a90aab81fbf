#pragma once

#include "app/clips/MovieClip.h"

// Makes clips from the set that its field `clips` names: a file of content/clips/. It works on a loaded template too.
class MovieClipController : public Component {
public:
  void Fields(FieldList& fields) override;

  // A new, playing clip at the top of the scene; none for an unknown name.
  Ref<Node> GetMovieClip(const std::string& name, int sortingOrder, Layer maskName);
  const Library* FindMovieClipData(std::string_view name);

  std::shared_ptr<const MovieClipControllerData> data;  // Read on first use.
  std::string clips;
};

// An exported vector animation: one symbol of a set of clips, playing under this node, with a size, frame labels and
// ordered named children. A child that refers to an empty clip is a bare marker.
class Movie : public MovieClipController {
public:
  void Fields(FieldList& fields) override;

  // Its origin is its top left corner.
  Vec2 size() const { return {clip->data->width, clip->data->height}; }
  // The symbol's direct children, back to front, at their positions with y up.
  std::vector<Ref<Node>> children() const { return clip->node().children(); }

  std::string symbol;
  int sortingOrder = 0;
  Ref<MovieClipRoot> clip;

protected:
  void OnCreate() override;
};

// Keeps clips of one name for use again, instead of building them anew.
class MovieClipPoolHelper {
public:
  // The node under which idle clips wait.
  static inline Ref<Node> parking;

  MovieClipPoolHelper(const Node* prefab, std::string clipName);

  // An active clip for the caller to place and play; none if the pool cannot make one.
  Ref<MovieClip> Pop();
  void Push(MovieClip& item);
  void Fill(int count);
  // Parks every clip; the pool keeps them.
  void Clear();

private:
  Ref<MovieClip> Grow();

  std::vector<Ref<MovieClip>> list;
  Ref<MovieClipController> mcc;
  std::string name;
};
