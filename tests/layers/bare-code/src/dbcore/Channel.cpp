#include "dbcore/Records.h"

struct Channel {
  int dbKind_ = 0;
  int Kind() const { return dbKind_; }
};
bool Z07(const Channel& channel) { return channel.Kind() == 7; }
bool Liquid(const KompRec& k) { return k.Phase == 3 || 4 == k.Phase; }
bool Open(const Channel* c) { return c->dbKind_ != 0; }
