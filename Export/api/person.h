/// @file
/// Persons, organisations by kind and department-to-area relations. A load asks the platform and keeps its
/// answer; the queries read what was kept and send nothing.
#pragma once

#include "../define/person.h"

/// Loads all persons. They are added to those already kept, replacing any with the same database id.
/// @param nPersonCount written, in spite of its type, on success: how many persons the library now keeps
/// @return 0; 1010 no answer in time; 1011 not sent; or the platform's result
ORVEX_API int32_t ORVEX_LoadAllPersonInfo(int32_t nPDLLHandle, const int32_t& nPersonCount, int32_t nTimeout);

/// Counts the kept persons whose department code is exactly szDeptCode.
/// @param nPersonCount written, in spite of its type
/// @return 0; 1009 null code
ORVEX_API int32_t ORVEX_GetPersonCountByDept(int32_t nPDLLHandle, char* szDeptCode,
                                             const int32_t& nPersonCount);

/// Fills the caller's array with the persons of one department, as far as it reaches, in the order of their
/// database ids.
/// @return 0; 1009 null record, or a null array when there is a person to write
ORVEX_API int32_t ORVEX_GetPersonInfoByDept(int32_t nPDLLHandle, Get_Person_Info_t* pGetInfo);

/// Loads the list of one kind. For groups, departments and areas it replaces the list kept so far.
/// @param nOrgCount written, in spite of its type, on success and for the kinds 1 to 4 only: the length of
/// the list
/// @return 0; 1009 kind outside 0 to 7; 1010 no answer in time; 1011 not sent; or the platform's result
ORVEX_API int32_t ORVEX_LoadOrgInfoByType(int32_t nPDLLHandle, orvex_org_node_e type,
                                          const int32_t& nOrgCount, int32_t nTimeout);

/// Counts the kept organisations of a kind whose code begins with szCoding; the empty coding counts them all.
/// @return 0; 1009 null record or kind outside 0 to 7; 1013, with the count 0, for a kind other than 1 to 4
ORVEX_API int32_t ORVEX_GetOrgCountByType(int32_t nPDLLHandle, orvex_org_node_e type,
                                          Get_Org_Count_Info_t* pGetInfo);

/// Fills the caller's array with the organisations that ORVEX_GetOrgCountByType counts, as far as it reaches,
/// in the order of their database ids. The number written is not reported.
/// @return as ORVEX_GetOrgCountByType; also 1009 for a null array when there is an organisation to write
ORVEX_API int32_t ORVEX_GetOrgInfoByType(int32_t nPDLLHandle, orvex_org_node_e type,
                                         Get_Org_Info_t* pGetInfo);

/// Loads the department-to-area relations, replacing those kept so far.
/// @param nCount written, in spite of its type, on success: their number
/// @return 0; 1010 no answer in time; 1011 not sent; or the platform's result
ORVEX_API int32_t ORVEX_GetDeptAreaRelationCount(int32_t nPDLLHandle, const int32_t& nCount,
                                                 int32_t nTimeout);

/// Fills the caller's array with the kept relations, as far as it reaches. The count is left as it was.
/// @return 0; 1009 null record, or a null array when there is a relation to write
ORVEX_API int32_t ORVEX_GetAllDeptAreaRelation(int32_t nPDLLHandle, Get_DeptArea_Relation_t* pGetInfo);

/// Registers the callback for added, changed and deleted organisations, replacing the last.
/// @return 0; 1009 null callback
ORVEX_API int32_t ORVEX_SetORVEXOrgChangeCallback(int32_t nPDLLHandle, fORVEXOrgChangeCallback pFun,
                                                  void* pUser);

/// Registers the callback for added, changed and deleted persons, replacing the last.
/// @return 0; 1009 null callback
ORVEX_API int32_t ORVEX_SetORVEXPersonChangeCallback(int32_t nPDLLHandle, fORVEXPersonChangeCallback pFun,
                                                     void* pUser);
