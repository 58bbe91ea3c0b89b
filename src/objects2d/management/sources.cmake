# Widget-free files of the object management: the lines of the object lists.
kv_model(ObjectListEntries.cpp OperationsHubRules.cpp)
