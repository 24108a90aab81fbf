#pragma once

#include "base/Ref.h"

class Node;

// Flies the active sprites under a node as shards, and runs the action when all have landed.
using ShowPartsFunc = std::function<void(Node* parts, Action onDone)>;
