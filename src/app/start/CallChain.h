#pragma once

#include <vector>

#include "base/Ref.h"

// Runs steps one after another. Each step calls ChainComplete exactly once, at once or later.
class CallChain {
public:
  explicit CallChain(Action completeCallback = nullptr) : _completeCallback(std::move(completeCallback)) {}

  void AddChain(Action action) { _list.push_back(std::move(action)); }

  void Start() {
    if (_stopTrigger) return;
    if (_completeChains < _list.size()) return Call(_list[_completeChains]);
    _list.clear();
    _completeChains = 0;
    Call(_completeCallback);
  }

  // The next step runs inside this call.
  void ChainComplete() {
    ++_completeChains;
    Start();
  }

  // For good.
  void Stop() { _stopTrigger = true; }

private:
  std::vector<Action> _list;
  std::size_t _completeChains = 0;
  Action _completeCallback;
  bool _stopTrigger = false;
};
