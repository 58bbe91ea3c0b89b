# Widget-free files of the object store: the records, the arrays, the object
# file and the rules of the object commands.
kv_model(ObjectCommandState.cpp ObjectFile.cpp ObjectRecords.cpp ObjectStore.cpp)
