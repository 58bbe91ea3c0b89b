# Widget-free files of the object store: the records and the arrays.
kv_model(ObjectRecords.cpp ObjectStore.cpp)
