#pragma once
// The dialogs of the posting run, registered with the resource chain while
// the library is attached.

// One more chain entry of this library for as long as a call of the entry runs.
class PostrunChainEntry {
 public:
  PostrunChainEntry();
  ~PostrunChainEntry();
  PostrunChainEntry(const PostrunChainEntry&) = delete;
  PostrunChainEntry& operator=(const PostrunChainEntry&) = delete;
};
